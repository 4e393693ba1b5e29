/*
 * Flattens an object's world pose to the plane and turns vectors by its angle.
 */
#include "engine/physics/Pose2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPose.h"

namespace engine {

Pose2D Pose2D::of(const Transform& transform) {
    const WorldPose world = WorldPose::of(transform.localToWorld());
    // The angle is read from the turned x axis: if it lands on (0, 1, 0), atan2(1, 0) gives a
    // quarter turn.
    const Vec3 x = world.rotation * Vec3(1, 0, 0);
    return {Vec2(world.position), std::atan2(x.y, x.x), Vec2(world.scale)};
}

Vec2 Pose2D::rotate(const Vec2& v) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine
