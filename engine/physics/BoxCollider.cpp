/*
 * Describes the box collider's fields, with a rule against negative sizes, and works out its half
 * extents at a given scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(BoxCollider) {
    describeCollider(t);
    t.field("size", &BoxCollider::size);
    t.rule([](const BoxCollider& c, RuleReport& r) {
        if (c.size.x < 0 || c.size.y < 0 || c.size.z < 0) r.fail("size", "must not be negative");
    });
}

ColliderShape BoxCollider::shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A size of 2 at scale 3 gives a half extent of 3.
    s.halfExtents = glm::abs(size) * scale * 0.5f;
    return s;
}

}  // namespace engine
