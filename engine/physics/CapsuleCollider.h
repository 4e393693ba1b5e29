#pragma once
// A capsule collider along one local axis (`direction` 0 x, 1 y, 2 z); `height` is end to end.
// The height scales with that axis, the radius with the larger of the other two.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape shape(const Vec3& scale) const override;
};

}  // namespace engine
