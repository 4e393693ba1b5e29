/*
 * Stores the connected body's pose in this object's frame with capture(), and turns it back into a
 * world pose with hold(). Both the fixed step and the late update go through hold(), which
 * captures first when the connected body has changed.
 */
#include "game/cameras/FixedJoint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FixedJoint::connect(engine::Rigidbody& body) {
    connectedBody = &body;
    capture(body);
}

void FixedJoint::capture(engine::Rigidbody& body) {
    const engine::Transform& anchor = transform();
    const engine::Transform& welded = body.transform();
    const engine::Quat inverse = glm::inverse(anchor.rotation());
    // With an unrotated anchor at x = 10 and the body at x = 12 this is (2, 0, 0); turn the anchor
    // half round about y and hold() puts the body at x = 8.
    offset_ = inverse * (welded.position() - anchor.position());
    turn_ = inverse * welded.rotation();
    lastAnchor_ = anchor.position();
    held_ = &body;
}

engine::Vec3 FixedJoint::anchorVelocity(const engine::Vec3& position) const {
    if (const auto* own = gameObject().getComponent<engine::Rigidbody>()) return own->velocity();
    return (position - lastAnchor_) / engine::Time::fixedDeltaTime;
}

engine::Rigidbody* FixedJoint::hold() {
    engine::Rigidbody* body = connectedBody.get();
    if (!body) return nullptr;
    if (held_.get() != body) capture(*body);
    const engine::Transform& anchor = transform();
    body->movePosition(anchor.position() + anchor.rotation() * offset_);
    body->moveRotation(anchor.rotation() * turn_);
    return body;
}

void FixedJoint::fixedUpdate() {
    engine::Rigidbody* body = hold();
    if (!body) return;
    const engine::Vec3 position = transform().position();
    if (!body->isKinematic) body->setVelocity(anchorVelocity(position));
    // Stored after anchorVelocity() has used the old value; lateUpdate() leaves it alone, so the
    // difference spans fixed steps.
    lastAnchor_ = position;
}

void FixedJoint::lateUpdate() { hold(); }

TRACKSIDE_COMPONENT(FixedJoint) { t.field("connectedBody", &FixedJoint::connectedBody); }

}  // namespace game
