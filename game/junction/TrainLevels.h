#pragma once
// One junction level in the controller's table: how many trains to bring out, how many may run at
// once, and its spawners (a spawner's place in the list is its id).

#include <vector>

#include "engine/core/FieldType.h"
#include "engine/core/Object.h"
#include "game/junction/TrainSpawner.h"

namespace game {

struct TrainLevels {
    int TotalTrainsToCross = 1;
    int TrainsAtTime = 1;
    std::vector<engine::Ref<TrainSpawner>> TrainSpawnPoints;
    // The level's spawners bring the trains its data puts on their lanes, in colours, instead of
    // the controller's pool. One scene holds plain and colour levels, so each level says which it is.
    bool isColorMode = false;

    static void describe(engine::Fields<TrainLevels>& f) {
        f.field("TotalTrainsToCross", &TrainLevels::TotalTrainsToCross);
        f.field("TrainsAtTime", &TrainLevels::TrainsAtTime);
        f.field("TrainSpawnPoints", &TrainLevels::TrainSpawnPoints);
        f.field("isColorMode", &TrainLevels::isColorMode);
    }
};

}  // namespace game
