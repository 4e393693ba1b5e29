#pragma once
// A counting exit: a train that reaches it leaves the layout and counts for the level, and its own
// spawner is asked for another. A JustSpawn exit takes trains off without counting them or freeing
// their place on the layout.

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Object.h"

namespace game {

class AIEngine;

class TrainObjectiveCount : public engine::Component {
public:
    enum class TrainSpawnOnOff { OffSpawn = 0, JustSpawn = 1 };

    TrainSpawnOnOff On_Off = TrainSpawnOnOff::OffSpawn;
    // The last train counted.
    engine::Ref<AIEngine> Train;

    // Only a train's locomotive is taken: a collider tagged "AITrain" without an AIEngine (a wagon)
    // is not a train to count.
    void onTriggerEnter(engine::Collider& other) override;

    // Refills from the spawner that owns the last train counted.
    void Spawn();
};

inline engine::EnumTable enumTable(TrainObjectiveCount::TrainSpawnOnOff) {
    using S = TrainObjectiveCount::TrainSpawnOnOff;
    static const engine::EnumEntry table[] = {{"OffSpawn", S::OffSpawn}, {"JustSpawn", S::JustSpawn}};
    return table;
}

}  // namespace game
