/*
 * Flattens a transform's 3D world pose to a position, turn and scale in the xy plane, and keeps
 * the result until the matrix version changes.
 */
#include "engine/physics/Pose2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPose.h"

namespace engine {

Pose2D Pose2D::of(const Transform& transform) {
    return of(transform.localToWorld());
}

Pose2D Pose2D::of(const Mat4& localToWorld) {
    const WorldPose world = WorldPose::of(localToWorld);
    // The angle is where the object's x axis points: a quarter turn takes (1, 0, 0) to (0, 1, 0),
    // and atan2(1, 0) is pi/2.
    const Vec3 x = world.rotation * Vec3(1, 0, 0);
    return {Vec2(world.position), std::atan2(x.y, x.x), Vec2(world.scale)};
}

const Pose2D& CachedPose2D::of(const Transform& transform) {
    const Transform::WorldMatrix world = transform.worldMatrix();
    if (world.version != version_) {
        pose_ = Pose2D::of(world.matrix);
        version_ = world.version;
    }
    return pose_;
}

Vec2 Pose2D::rotate(const Vec2& v) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine
