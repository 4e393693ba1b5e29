#pragma once
// One state of an Animator, from scene data, with an optional movement of its object.

#include <string>

#include "engine/anim/TransformTrack.h"
#include "engine/core/FieldType.h"

namespace engine {

struct AnimatorState {
    std::string name;
    // Seconds at speed 1.
    float duration = 1;
    // A looping state never ends; its movement starts over from the entry pose on every pass.
    bool loop = false;
    TransformTrack track;

    static void describe(Fields<AnimatorState>& f) {
        f.field("name", &AnimatorState::name);
        f.field("duration", &AnimatorState::duration);
        f.field("loop", &AnimatorState::loop);
        f.field("track", &AnimatorState::track);
    }
};

}  // namespace engine
