/*
 * Registers the collider's fields for scene data and answers shape requests with a box.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(MeshCollider) {
    describeCollider(t);
    t.field("convex", &MeshCollider::convex);
}

ColliderShape MeshCollider::shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Half of each axis: scale (2, 4, 6) gives (1, 2, 3).
    s.halfExtents = scale * 0.5f;
    return s;
}

}  // namespace engine
