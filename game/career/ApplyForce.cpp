#include "game/career/ApplyForce.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ApplyForce::start() {
    const float radius = multiplier * 10;
    // No reach, nothing to throw; the physics query would still find what touches the centre.
    if (radius <= 0) return;
    auto* physics = world().service<engine::Physics>();
    if (!physics) return;
    const engine::Vec3 centre = transform().position();
    // A body with several colliders is found several times and thrown once.
    std::vector<engine::Rigidbody*> bodies;
    for (engine::Collider* collider : physics->overlapSphere(centre, radius)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
    }
    for (engine::Rigidbody* body : bodies)
        body->addExplosionForce(explosionForce * multiplier, centre, radius, multiplier);
}

TRACKSIDE_COMPONENT(ApplyForce) {
    t.field("multiplier", &ApplyForce::multiplier);
    t.field("explosionForce", &ApplyForce::explosionForce);
    t.rule([](const ApplyForce& a, engine::RuleReport& r) {
        if (a.multiplier < 0) r.fail("multiplier", "must not be below 0");
    });
}

}  // namespace game
