/*
 * Finds the body a collider belongs to, boxes its shape in world space, and enters or leaves the
 * world's Physics as it is enabled or disabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // The object's own components come first, so its body wins over a parent's; a disabled body is
    // passed over.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = componentAs<Rigidbody>(c.get()); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    const WorldPose pose = WorldPose::of(transform().localToWorld());
    const ColliderShape s = shape(pose.scale);
    Vec3 half = s.halfExtents;
    if (s.kind == ColliderShape::Kind::Sphere) half = Vec3(s.radius);
    if (s.kind == ColliderShape::Kind::Capsule) {
        half = Vec3(s.radius);
        half[s.axis] = std::max(s.radius, s.height * 0.5f);
    }
    const glm::mat3 r = glm::mat3_cast(pose.rotation);
    // Sums how far each turned axis reaches: half extents (2, 1, 1) turned 90 degrees about z give
    // (1, 2, 1).
    const Vec3 extents = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
    return {pose.apply(center), extents};
}

void Collider::onEnable() {
    Physics::install(world()).add(*this);
}

void Collider::onDisable() {
    if (Physics* physics = world().service<Physics>()) physics->remove(*this);
}

}  // namespace engine
