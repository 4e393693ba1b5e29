/*
 * Finds the body a 2D collider belongs to, tests points against its shape, and enters or leaves
 * the world's Physics2D with enabling.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = componentAs<Rigidbody2D>(c.get()); body && body->isActiveAndEnabled())
                return body;
    return nullptr;
}

bool Collider2D::overlapPoint(const Vec2& point) const {
    const Pose2D pose = Pose2D::of(transform());
    const ColliderShape2D s = shape(pose.scale);
    const Vec2 d = point - pose.apply(offset);
    // Comparing squares saves a root, and turning a circle changes nothing, so the angle is not
    // needed.
    if (s.kind == ColliderShape2D::Kind::Circle) return glm::dot(d, d) <= s.radius * s.radius;
    // Into the collider's own axes.
    const float c = std::cos(pose.angle), sn = std::sin(pose.angle);
    // Turns d back by the pose's angle: at 90 degrees, d = (0, 1) becomes (1, 0).
    const Vec2 local{c * d.x + sn * d.y, -sn * d.x + c * d.y};
    // Rounding in the turn could push a point on the edge just outside; this slack keeps it in.
    constexpr float edge = 1e-5f;
    return std::abs(local.x) <= s.halfExtents.x + edge && std::abs(local.y) <= s.halfExtents.y + edge;
}

void Collider2D::onEnable() {
    Physics2D::install(world()).add(*this);
}

void Collider2D::onDisable() {
    if (Physics2D* physics = world().service<Physics2D>()) physics->remove(*this);
}

}  // namespace engine
