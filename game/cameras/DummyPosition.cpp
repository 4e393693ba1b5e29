/*
 * Keeps an object on its target, either by copying the position in each update or by handing its
 * rigid body to the target's joint. update picks the way, and attach runs at most once.
 */
#include "game/cameras/DummyPosition.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DummyPosition::update() {
    if (!Target) return;
    auto* body = gameObject().getComponent<engine::Rigidbody>();
    if (!body || test.get() || Dummy) {
        transform().setPosition(Target->transform.position());
        return;
    }
    attach(*body);
}

void DummyPosition::attach(engine::Rigidbody& body) {
    // Set before the joint is looked up, so a target without one is reported once and then
    // followed by position.
    test = true;
    transform().setPosition(Target->transform.position());
    body.isKinematic = false;
    if (auto* joint = Target->getComponent<engine::FixedJoint>()) {
        joint->connect(body);
    } else {
        log().error(describe() + ": target " + Target->path() + " has no FixedJoint to attach to");
    }
}

TRACKSIDE_COMPONENT(DummyPosition) {
    t.field("Target", &DummyPosition::Target);
    t.field("Dummy", &DummyPosition::Dummy);
    t.rule([](const DummyPosition& d, engine::RuleReport& r) {
        if (!d.Target) r.fail("Target", "must name the object to follow");
    });
}

}  // namespace game
