/*
 * Switches a locomotive's whole train off when it enters and, unless the exit is JustSpawn, frees
 * its place, adds it to the level's count and asks for a replacement. The engine is kept in Train
 * so that Spawn can find, by the engine's SpawnerIndex, the spawner to call in the current level's
 * TrainSpawnPoints.
 */
#include "game/junction/TrainObjectiveCount.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TrainSpawner.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"

namespace game {

void TrainObjectiveCount::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != computerTrainTag) return;
    auto* engine = other.gameObject().getComponent<AIEngine>();
    TrainMainManager* m = TrainMainManager::instance;
    if (!engine || !m) return;
    if (On_Off == TrainSpawnOnOff::JustSpawn) {
        if (engine->aiTraincontroller) engine->aiTraincontroller->gameObject().setActive(false);
        return;
    }
    if (m->TotalTrainsInScene > 0) m->TotalTrainsInScene -= 1;
    // Must be set before Spawn runs, since Spawn takes no argument and reads the spawner's index
    // from here.
    Train = engine;
    if (engine->aiTraincontroller) engine->aiTraincontroller->gameObject().setActive(false);
    m->ObjectiveCount();
    log().info("Player Off ");
    Spawn();
}

void TrainObjectiveCount::Spawn() {
    TrainMainManager* m = TrainMainManager::instance;
    if (!Train || !m) return;
    // TrainSpawner::onEnable wrote this index from its SpawnerId, so each SpawnerId has to equal
    // the spawner's position in TrainSpawnPoints. With three spawners, ids 0 to 2 are looked up,
    // while 3 is logged and refills nothing.
    const int id = Train->SpawnerIndex;
    log().info("SpwnerId " + std::to_string(id));
    const int level = m->CurrentLevel;
    if (level < 0 || level >= int(m->Levels.size())) return;
    const auto& spawners = m->Levels[std::size_t(level)].TrainSpawnPoints;
    if (id < 0 || id >= int(spawners.size()) || !spawners[std::size_t(id)]) {
        log().error(gameObject().path() + ": the train's spawner " + std::to_string(id) +
                    " is not one of level " + std::to_string(level) + "'s; nothing is refilled");
        return;
    }
    spawners[std::size_t(id)]->SpawnTrain();
}

TRACKSIDE_COMPONENT(TrainObjectiveCount) {
    t.field("On_Off", &TrainObjectiveCount::On_Off);
    t.field("Train", &TrainObjectiveCount::Train);
    t.op("Spawn", &TrainObjectiveCount::Spawn);
}

}  // namespace game
