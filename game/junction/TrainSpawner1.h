#pragma once
// A spawner for use on its own in a scene: the same lane, spawn points, colours and timers as
// TrainSpawner, but it spawns without a limit and counts no spawns for the level, and when the
// train due is still out it tries the next one, once round the lane.

#include "game/junction/TrainSpawner.h"

namespace game {

class TrainSpawner1 : public TrainSpawner {
public:
    void SpawnTrain() override;
};

}  // namespace game
