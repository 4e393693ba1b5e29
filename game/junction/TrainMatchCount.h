#pragma once
// A colour exit: it takes trains of its colour, counts them and asks its spawner for another a
// second later; a train of the other colour loses the level at once. A train it has counted is
// untagged, so the same train does not count again.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/rail/ColorMatch.h"

namespace game {

class TrainSpawner;

class TrainMatchCount : public engine::Component {
public:
    engine::Ref<TrainSpawner> SpawnTrain;
    ColorMatch ColorPass = ColorMatch::Blue;

    void onTriggerEnter(engine::Collider& other) override;

    void Spawn();

    // The replacement is asked for this long after a train is taken.
    static constexpr float refillDelay = 1;
};

}  // namespace game
