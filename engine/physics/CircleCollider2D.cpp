/*
 * Describes the circle's radius, which must not be negative, and scales it into a world-unit
 * shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/ComponentType.h"

#include <algorithm>
#include <cmath>

namespace engine {

TRACKSIDE_COMPONENT(CircleCollider2D) {
    describeCollider2D(t);
    t.field("radius", &CircleCollider2D::radius);
    t.rule([](const CircleCollider2D& c, RuleReport& r) {
        if (c.radius < 0) r.fail("radius", "must not be negative");
    });
}

ColliderShape2D CircleCollider2D::shape(const Vec2& scale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    // A negative radius still gives a usable circle: -0.5 at scale (2, 3) becomes 1.5.
    s.radius = std::abs(radius) * std::max(scale.x, scale.y);
    return s;
}

}  // namespace engine
