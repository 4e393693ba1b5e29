#pragma once
// One key of a transform track: the local pose at a time (seconds from the start of the clip or state).

#include "engine/core/FieldType.h"
#include "engine/core/Math.h"

namespace engine {

struct TransformKey {
    float time = 0;
    Vec3 position{0, 0, 0};
    // Euler degrees in scene data.
    Quat rotation{1, 0, 0, 0};

    static void describe(Fields<TransformKey>& f) {
        f.field("time", &TransformKey::time);
        f.field("position", &TransformKey::position);
        f.field("rotation", &TransformKey::rotation);
    }
};

}  // namespace engine
