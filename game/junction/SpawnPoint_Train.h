#pragma once
// A spawner's spawn point: a trigger volume where its trains are placed. Anything in it makes it
// occupied, and only the departing tail of a computer train clears it (AITrainEnd), so a train is
// never placed on top of the last one.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TrainSpawner;

class SpawnPoint_Train : public engine::Component {
public:
    bool isOccupied = false;
    engine::Ref<game::TrainSpawner> TrainSpawner;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

    // The owner spawns again if a placement here was refused. 0.5 s after a tail has left.
    void TrainSpawnDelay();
};

}  // namespace game
