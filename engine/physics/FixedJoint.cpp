/*
 * Keeps a body's pose in this object's axes and moves the body back to it in each fixed step and
 * late update. The fixed step also passes on velocity, measured from the anchor position it stored
 * last time.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void FixedJoint::connect(Rigidbody& body) {
    connectedBody = &body;
    capture(body);
}

void FixedJoint::capture(Rigidbody& body) {
    const Transform& anchor = transform();
    const Transform& welded = body.transform();
    const Quat inverse = glm::inverse(anchor.rotation());
    // Undoing the anchor's rotation lets the offset turn with it later in hold().
    weld_->offset = inverse * (welded.position() - anchor.position());
    weld_->turn = inverse * welded.rotation();
    weld_->lastAnchor = anchor.position();
    weld_->held = &body;
}

Vec3 FixedJoint::anchorVelocity(const Vec3& position) const {
    if (const auto* own = gameObject().getComponent<Rigidbody>()) return own->velocity();
    // Moving 0.1 in a step of 0.02 gives 5; right after capture an unmoved anchor gives zero.
    return (position - weld_->lastAnchor) / Time::fixedDeltaTime;
}

Rigidbody* FixedJoint::hold() {
    Rigidbody* body = connectedBody.get();
    if (!body) return nullptr;
    // Also catches connectedBody being changed without connect().
    if (weld_->held.get() != body) capture(*body);
    const Transform& anchor = transform();
    body->movePosition(anchor.position() + anchor.rotation() * weld_->offset);
    body->moveRotation(anchor.rotation() * weld_->turn);
    return body;
}

void FixedJoint::fixedUpdate() {
    Rigidbody* body = hold();
    if (!body) return;
    const Vec3 position = transform().position();
    if (!body->isKinematic) body->setVelocity(anchorVelocity(position));
    // Stored only after the velocity is worked out, which needs the old position.
    weld_->lastAnchor = position;
}

void FixedJoint::lateUpdate() {
    hold();
}

TRACKSIDE_COMPONENT(FixedJoint) {
    t.field("connectedBody", &FixedJoint::connectedBody);
}

}  // namespace engine
