#pragma once
// Position, rotation and scale taken apart from a world matrix, for placing physics shapes.

#include "engine/core/Math.h"

namespace engine {

struct WorldPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};  // absolute: shapes have no mirrored form

    static WorldPose of(const Mat4& m);
    // Where a point given in the object's unscaled-axes local space lands, scale applied.
    Vec3 apply(const Vec3& local) const { return position + rotation * (local * scale); }
};

}  // namespace engine
