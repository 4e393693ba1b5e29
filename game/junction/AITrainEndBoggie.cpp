#include "game/junction/AITrainEndBoggie.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/level/DrivingLevel.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"

namespace game {

void AITrainEndBoggie::onTriggerEnter(engine::Collider& other) {
    auto* trigger = other.gameObject().getComponent<AITrigger>();
    if (!trigger || trigger->TriggerType != TriggerType::CrosedTrigger) return;
    if (trigger->SignalObj) trigger->SignalObj->GreeenSignal();
    DrivingLevel* level = DrivingLevel::instance;
    if (!level || level->accelerator() > waitingThrottle) return;
    level->showAccelHelp();
}

TRACKSIDE_COMPONENT(AITrainEndBoggie) {}

}  // namespace game
