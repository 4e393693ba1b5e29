#pragma once
// One state of an Animator, from scene data. A state may move its object: from wherever the object
// is when the state begins to the target local position and/or rotation, over the state's duration.

#include <string>

#include "engine/core/FieldType.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds at speed 1
    // A looping state never ends; its movement starts over from the entry pose on every pass.
    bool loop = false;
    bool animatePosition = false;
    Vec3 position{0, 0, 0};
    bool animateRotation = false;
    Quat rotation{1, 0, 0, 0};

    static void describe(Fields<AnimatorState>& f) {
        f.field("name", &AnimatorState::name);
        f.field("duration", &AnimatorState::duration);
        f.field("loop", &AnimatorState::loop);
        f.field("animatePosition", &AnimatorState::animatePosition);
        f.field("position", &AnimatorState::position);
        f.field("animateRotation", &AnimatorState::animateRotation);
        f.field("rotation", &AnimatorState::rotation);
    }
};

}  // namespace engine
