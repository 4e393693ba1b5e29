/*
 * Writes the LockTrack flag of one switch when a collider tagged as a computer train enters. Each
 * volume writes a single value, so locking and freeing take two volumes.
 */
#include "game/junction/TrackSwitching_Lock.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/junction/TurnTrigger_AITrain.h"
#include "game/rail/AITrainController.h"

namespace game {

void TrackSwitching_Lock::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != computerTrainTag) return;
    log().info("Lock Track");
    // Lock writes true and Unlock writes false, whichever volume wrote the flag last.
    if (AiTrain) AiTrain->LockTrack = TrackCondition == TrackLockSystem::Lock;
}

TRACKSIDE_COMPONENT(TrackSwitching_Lock) {
    t.field("AiTrain", &TrackSwitching_Lock::AiTrain);
    t.field("TrackCondition", &TrackSwitching_Lock::TrackCondition);
    t.rule([](const TrackSwitching_Lock& l, engine::RuleReport& r) {
        if (!l.AiTrain) r.fail("AiTrain", "must name the switch it locks");
    });
}

}  // namespace game
