/*
 * Describes the 2D box collider's fields, with a rule against negative sizes, and works out its
 * half extents for a scale.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(BoxCollider2D) {
    describeCollider2D(t);
    t.field("size", &BoxCollider2D::size);
    t.rule([](const BoxCollider2D& c, RuleReport& r) {
        if (c.size.x < 0 || c.size.y < 0) r.fail("size", "must not be negative");
    });
}

ColliderShape2D BoxCollider2D::shape(const Vec2& scale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    // A size of 4 at scale 0.5 gives a half extent of 1.
    s.halfExtents = glm::abs(size) * scale * 0.5f;
    return s;
}

}  // namespace engine
