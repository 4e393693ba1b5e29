#pragma once
// A sphere collider; its radius scales with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape(const Vec3& scale) const override;
};

}  // namespace engine
