/*
 * Describes the sphere collider's fields and builds its scaled shape.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/ComponentType.h"

#include <algorithm>

namespace engine {

TRACKSIDE_COMPONENT(SphereCollider) {
    describeCollider(t);
    t.field("radius", &SphereCollider::radius);
    t.rule([](const SphereCollider& c, RuleReport& r) {
        if (c.radius < 0) r.fail("radius", "must not be negative");
    });
}

ColliderShape SphereCollider::shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // A sphere cannot stretch, so the largest axis sets its size: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    s.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

}  // namespace engine
