#pragma once
// Where a 2D collider sits: the x and y of its object's world pose and the turn about z.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Pose2D {
    Vec2 position{0, 0};
    float angle = 0;  // radians, counter-clockwise
    Vec2 scale{1, 1};

    static Pose2D of(const Transform& transform);
    static Pose2D of(const Mat4& localToWorld);
    Vec2 rotate(const Vec2& v) const;
    // A point of the object's local plane (scale applied) in the world.
    Vec2 apply(const Vec2& local) const { return position + rotate(local * scale); }
};

// A transform's pose, worked out again only when its world matrix was: a step syncing many
// colliders that did not move does no matrix decomposition for them.
class CachedPose2D {
public:
    const Pose2D& of(const Transform& transform);

private:
    std::uint64_t version_ = 0;  // of the matrix the pose was taken from; 0: none yet
    Pose2D pose_;
};

}  // namespace engine
