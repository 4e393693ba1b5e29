/*
 * Passes start, stop and signal orders to a linked train object and signal, both optional. The
 * train's controller is looked up at each call, and without one the train part of the order is
 * dropped.
 */
#include "game/rail/AITrigger.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Signal.h"

namespace game {

void AITrigger::StartAITrain() {
    if (AITrain)
        if (auto* train = AITrain->getComponent<AITrainController>()) train->StartTrain();
    // The signal turns red even when no train was found to start.
    if (SignalObj) SignalObj->RedSignal();
}

void AITrigger::StopTrain() {
    if (AITrain)
        if (auto* train = AITrain->getComponent<AITrainController>()) train->StopTrain();
}

// False means green, not dark.
void AITrigger::EnableSignal(bool show) {
    if (!SignalObj) return;
    if (show)
        SignalObj->RedSignal();
    else
        SignalObj->GreeenSignal();
}

TRACKSIDE_COMPONENT(AITrigger) {
    t.field("AITrain", &AITrigger::AITrain);
    t.field("TriggerType", &AITrigger::TriggerType);
    t.field("SignalObj", &AITrigger::SignalObj);
    t.field("NoSignal", &AITrigger::NoSignal);
    t.op("StartAITrain", &AITrigger::StartAITrain);
    t.op("StopTrain", &AITrigger::StopTrain);
    t.op("EnableSignal", &AITrigger::EnableSignal);
}

}  // namespace game
