/*
 * Runs its action list for the first computer train, slows the world's clock unless dontPause is
 * set, then switches its own object off.
 */
#include "game/junction/TriggerEvent_Junction.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/rail/AITrainController.h"

namespace game {

void TriggerEvent_Junction::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != computerTrainTag) return;
    engine::performActions(TriggerWork, *this);
    // Set after the actions, so a time scale set by one of them during the call is overwritten.
    if (!dontPause) world().time().setTimeScale(hintTimeScale);
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(TriggerEvent_Junction) {
    t.field("TriggerWork", &TriggerEvent_Junction::TriggerWork);
    t.field("dontPause", &TriggerEvent_Junction::dontPause);
}

}  // namespace game
