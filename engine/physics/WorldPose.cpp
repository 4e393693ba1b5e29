#include "engine/physics/WorldPose.h"

namespace engine {

WorldPose WorldPose::of(const Mat4& m) {
    WorldPose p;
    p.position = Vec3(m[3]);
    const Vec3 x(m[0]), y(m[1]), z(m[2]);
    p.scale = {glm::length(x), glm::length(y), glm::length(z)};
    // A zero axis leaves no rotation to read on it; keep the shape unrotated there.
    if (p.scale.x > 0 && p.scale.y > 0 && p.scale.z > 0) {
        glm::mat3 r(x / p.scale.x, y / p.scale.y, z / p.scale.z);
        if (glm::determinant(r) < 0) r[0] = -r[0];  // mirrored: fold into a rotation
        p.rotation = glm::normalize(glm::quat_cast(r));
    }
    return p;
}

}  // namespace engine
