#pragma once
// On the tail of a computer train: when it leaves a spawn point, the point is free again, and half
// a second later its spawner may place the train it had to refuse.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SpawnPoint_Train;

class AITrainEnd : public engine::Component {
public:
    // The last spawn point the tail left.
    engine::Ref<SpawnPoint_Train> Train;

    void onTriggerExit(engine::Collider& other) override;
    void Spawn();

    static constexpr float spawnDelay = 0.5f;
};

}  // namespace game
