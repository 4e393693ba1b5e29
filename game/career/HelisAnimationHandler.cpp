/*
 * An entering object tagged "Obstacle" fires the Up animation, switches Col off and schedules
 * DownHeli, which fires Down and switches Col on again 10 s later.
 */
#include "game/career/HelisAnimationHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float upSeconds = 10;
}

void HelisAnimationHandler::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Obstacle") return;
    if (HelisAnimator) HelisAnimator->setTrigger("Up");
    // Up in the air it cannot meet the next obstacle until it is down again.
    if (Col) Col->setEnabled(false);
    // The delay runs in game time, so a pause stretches it. Running DownHeli earlier through its
    // registered operation does not cancel this call.
    invoke(upSeconds, [this] { DownHeli(); });
}

void HelisAnimationHandler::DownHeli() {
    if (HelisAnimator) HelisAnimator->setTrigger("Down");
    if (Col) Col->setEnabled(true);
}

TRACKSIDE_COMPONENT(HelisAnimationHandler) {
    t.field("HelisAnimator", &HelisAnimationHandler::HelisAnimator);
    t.field("Col", &HelisAnimationHandler::Col);
    t.op("DownHeli", &HelisAnimationHandler::DownHeli);
}

}  // namespace game
