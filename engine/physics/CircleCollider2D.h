#pragma once
// A 2D circle collider; its radius scales with the larger of the x and y scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape2D shape(const Vec2& scale) const override;
};

}  // namespace engine
