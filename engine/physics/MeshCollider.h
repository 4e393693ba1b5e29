#pragma once
// A collider for a modelled object. There are no meshes to read, so the shape is the object's unit
// box scaled by its world scale (the primitive shapes the renderer draws are unit sized).
// `convex` is kept for scene data; a box is convex either way.

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    bool convex = false;

    ColliderShape shape(const Vec3& scale) const override;
};

}  // namespace engine
