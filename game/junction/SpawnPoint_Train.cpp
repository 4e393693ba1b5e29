/*
 * Turns trigger contact into the occupied flag and passes a delayed retry on to the owning
 * spawner; nothing here sets the flag back to false.
 */
#include "game/junction/SpawnPoint_Train.h"

#include "engine/core/ComponentType.h"
#include "game/junction/TrainSpawner.h"

namespace game {

void SpawnPoint_Train::onTriggerEnter(engine::Collider&) {
    isOccupied = true;
}

// Staying inside sets the flag as well, so a clear made while something is still in the volume
// lasts only until the next stay event.
void SpawnPoint_Train::onTriggerStay(engine::Collider&) {
    isOccupied = true;
}

void SpawnPoint_Train::TrainSpawnDelay() {
    if (TrainSpawner && TrainSpawner->SpawnOnExit) TrainSpawner->SpawnTrain();
}

TRACKSIDE_COMPONENT(SpawnPoint_Train) {
    t.field("isOccupied", &SpawnPoint_Train::isOccupied);
    t.field("TrainSpawner", &SpawnPoint_Train::TrainSpawner);
    t.op("TrainSpawnDelay", &SpawnPoint_Train::TrainSpawnDelay);
    t.rule([](const SpawnPoint_Train& p, engine::RuleReport& r) {
        if (!p.TrainSpawner) r.fail("TrainSpawner", "must name the spawner that owns the point");
    });
}

}  // namespace game
