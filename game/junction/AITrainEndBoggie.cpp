/*
 * Reacts to one kind of trackside volume. The AITrigger on the touched object supplies the signal
 * to turn green, and the level's manager then decides whether the accelerator help appears.
 */
#include "game/junction/AITrainEndBoggie.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/career/GameManager.h"
#include "game/career/Signal.h"
#include "game/junction/AITrigger.h"

namespace game {

void AITrainEndBoggie::onTriggerEnter(engine::Collider& other) {
    auto* trigger = other.gameObject().getComponent<AITrigger>();
    if (!trigger || trigger->TriggerType != TriggerType::CrosedTrigger) return;
    if (trigger->SignalObj) trigger->SignalObj->GreeenSignal();
    GameManager* level = GameManager::instance;
    // The signal has already changed by this point. A throttle of exactly 0.1 still shows the
    // help, since the test is strictly above.
    if (!level || level->accelerator() > waitingThrottle || !level->AccelHelp) return;
    level->AccelHelp->setActive(true);
    if (engine::GameObject* first = level->AccelHelp->child(0)) first->setActive(true);
}

TRACKSIDE_COMPONENT(AITrainEndBoggie) {}

}  // namespace game
