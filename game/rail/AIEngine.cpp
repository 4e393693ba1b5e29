/*
 * Reacts when the locomotive meets a trigger volume. The AITrigger found on the touched object
 * decides by its type whether a train is hidden or stopped or a signal changes; other colliders
 * are ignored.
 */
#include "game/rail/AIEngine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/rail/AITrainController.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"

namespace game {

void AIEngine::onTriggerEnter(engine::Collider& other) {
    auto* trigger = other.gameObject().getComponent<AITrigger>();
    if (!trigger) return;
    switch (trigger->TriggerType) {
        case TriggerType::SetFalseTrigger:
            // Deactivates the object that carries the controller, not just the controller.
            if (aiTraincontroller) aiTraincontroller->gameObject().setActive(false);
            break;
        case TriggerType::CrosedTrigger:
            // Undoes the red that AITrigger::StartAITrain shows, and does nothing without a linked
            // signal.
            if (trigger->SignalObj) trigger->SignalObj->GreeenSignal();
            break;
        case TriggerType::StopTrigger:
            log().info("StopAITrain22");
            // The trigger's own train, which need not be this one.
            trigger->StopTrain();
            break;
        case TriggerType::StartTrigger:
            // Start triggers are for the player's locomotive.
            break;
    }
}

TRACKSIDE_COMPONENT(AIEngine) {
    t.field("aiTraincontroller", &AIEngine::aiTraincontroller);
    t.field("SpawnerIndex", &AIEngine::SpawnerIndex);
}

}  // namespace game
