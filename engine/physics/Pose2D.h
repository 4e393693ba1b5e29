#pragma once
// Where a 2D collider sits: the x and y of its object's world pose and the turn about z.

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Pose2D {
    Vec2 position{0, 0};
    float angle = 0;  // radians, counter-clockwise
    Vec2 scale{1, 1};

    static Pose2D of(const Transform& transform);
    Vec2 rotate(const Vec2& v) const;
    // A point of the object's local plane (scale applied) in the world.
    Vec2 apply(const Vec2& local) const { return position + rotate(local * scale); }
};

}  // namespace engine
