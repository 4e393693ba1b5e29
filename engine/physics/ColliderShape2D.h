#pragma once
// A 2D collider's shape in world units, centred on the collider's offset point.

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 halfExtents{0.5f, 0.5f};  // Box
    float radius = 0.5f;           // Circle

    friend bool operator==(const ColliderShape2D&, const ColliderShape2D&) = default;
};

}  // namespace engine
