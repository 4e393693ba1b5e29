#pragma once
// A 2D box collider: `size` in the object's local units.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};

    ColliderShape2D shape(const Vec2& scale) const override;
};

}  // namespace engine
