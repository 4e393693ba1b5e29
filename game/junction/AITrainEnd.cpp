#include "game/junction/AITrainEnd.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/junction/SpawnPoint_Train.h"

namespace game {

void AITrainEnd::onTriggerExit(engine::Collider& other) {
    auto* point = other.gameObject().getComponent<SpawnPoint_Train>();
    if (!point) return;
    Train = point;
    point->isOccupied = false;
    invoke(spawnDelay, [this] { Spawn(); });
}

void AITrainEnd::Spawn() {
    if (Train) Train->TrainSpawnDelay();
}

TRACKSIDE_COMPONENT(AITrainEnd) {
    t.field("Train", &AITrainEnd::Train);
    t.op("Spawn", &AITrainEnd::Spawn);
}

}  // namespace game
