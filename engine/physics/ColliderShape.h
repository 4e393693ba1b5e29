#pragma once
// A collider's shape in world units, centred on the collider's centre, axes along its object's.

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
    float radius = 0.5f;                 // Sphere, Capsule
    float height = 2;                    // Capsule: end to end, caps included
    int axis = 1;                        // Capsule: 0 x, 1 y, 2 z

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace engine
