#pragma once
// One point where two colliders touch.

#include "engine/core/Math.h"

namespace engine {

struct ContactPoint {
    Vec3 point{0, 0, 0};
    // Unit normal at the point, pointing from the other collider towards the one hearing the event.
    Vec3 normal{0, 1, 0};
};

}  // namespace engine
