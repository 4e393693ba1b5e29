#pragma once
// A box collider: `size` in the object's local units.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 size{1, 1, 1};

    ColliderShape shape(const Vec3& scale) const override;
};

}  // namespace engine
