/*
 * Describes the capsule's fields and their allowed ranges, and turns them into a world-unit shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/ComponentType.h"

#include <algorithm>

namespace engine {

TRACKSIDE_COMPONENT(CapsuleCollider) {
    describeCollider(t);
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
    t.rule([](const CapsuleCollider& c, RuleReport& r) {
        if (c.radius < 0) r.fail("radius", "must not be negative");
        if (c.height < 0) r.fail("height", "must not be negative");
        if (c.direction < 0 || c.direction > 2) r.fail("direction", "must be 0 (x), 1 (y) or 2 (z)");
    });
}

ColliderShape CapsuleCollider::shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    // The axis indexes scale below, so a direction outside 0 to 2 must not get through.
    s.axis = std::clamp(direction, 0, 2);
    // For axis 1 the others are 2 and (1 + 2) % 3 = 0, so z and x.
    const float across = std::max(scale[(s.axis + 1) % 3], scale[(s.axis + 2) % 3]);
    // Radius 0.5 at scale (3, 1, 1) along y becomes 1.5, which lifts height 2 to 3.
    s.radius = std::abs(radius) * across;
    // Never shorter than its two caps.
    s.height = std::max(std::abs(height) * scale[s.axis], s.radius * 2);
    return s;
}

}  // namespace engine
