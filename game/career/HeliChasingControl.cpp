/*
 * Each late update moves the object toward the target's position with a damped step and turns it
 * part of the way to the target's rotation, carrying the damping velocity over to the next frame.
 */
#include "game/career/HeliChasingControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/career/Steering.h"

namespace game {

void HeliChasingControl::lateUpdate() {
    if (!TargetObj) return;
    const float dt = world().time().deltaTime;
    engine::Transform& self = transform();
    const engine::Transform& target = TargetObj->transform;
    self.setPosition(smoothDamp(self.position(), target.position(), velocity_.get(), ChasingSpeed * dt, dt));
    // With RotationSpeed 5, a 0.02 s frame covers a tenth of the remaining turn; the clamp makes
    // frames of 0.2 s or longer land on the target's rotation instead of passing it.
    self.setRotation(glm::slerp(self.rotation(), target.rotation(), engine::clamp01(RotationSpeed * dt)));
}

TRACKSIDE_COMPONENT(HeliChasingControl) {
    t.field("ChasingSpeed", &HeliChasingControl::ChasingSpeed);
    t.field("RotationSpeed", &HeliChasingControl::RotationSpeed);
    t.field("TargetObj", &HeliChasingControl::TargetObj);
    t.rule([](const HeliChasingControl& h, engine::RuleReport& r) {
        if (h.ChasingSpeed < 0) r.fail("ChasingSpeed", "must not be below 0");
        if (h.RotationSpeed < 0) r.fail("RotationSpeed", "must not be below 0");
    });
}

}  // namespace game
