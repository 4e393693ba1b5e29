/*
 * Judges a train by the colour component on the object that was hit and reports to the level
 * through its shared instance. A wrong colour goes straight to LevelFailedFun; a matching train
 * gives up its place, is switched off through its controller and goes on to ObjectiveCount. The
 * refill is only a request, made after a delay: SpawnTrain on the named spawner still decides
 * whether a train comes.
 */
#include "game/junction/TrainMatchCount.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TrainSpawner.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/rail/TrainMatchColor.h"

namespace game {

void TrainMatchCount::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    const auto* colour = hit.getComponent<TrainMatchColor>();
    TrainMainManager* m = TrainMainManager::instance;
    if (!colour || !m) return;
    if (colour->TrainColor != ColorPass) {
        m->LevelFailedFun();
        return;
    }
    // The place is given back before the refill is asked for, because the spawner refuses while
    // the count stands at MaxTrainsAtTime. The test keeps the count from going below zero.
    if (m->TotalTrainsInScene > 0) m->TotalTrainsInScene -= 1;
    if (auto* engine = hit.getComponent<AIEngine>(); engine && engine->aiTraincontroller) {
        engine->aiTraincontroller->Active = false;
        engine->aiTraincontroller->gameObject().setActive(false);
    }
    m->ObjectiveCount();
    hit.tag = "Untagged";
    invoke(refillDelay, [this] { Spawn(); });
}

void TrainMatchCount::Spawn() {
    if (SpawnTrain) SpawnTrain->SpawnTrain();
}

TRACKSIDE_COMPONENT(TrainMatchCount) {
    t.field("SpawnTrain", &TrainMatchCount::SpawnTrain);
    t.field("ColorPass", &TrainMatchCount::ColorPass);
    t.op("Spawn", &TrainMatchCount::Spawn);
    t.rule([](const TrainMatchCount& c, engine::RuleReport& r) {
        if (!c.SpawnTrain) r.fail("SpawnTrain", "must name the spawner that refills it");
    });
}

}  // namespace game
