#pragma once
// Places a spawned train: when the spawner switches the train on, it starts it, moves it to the
// spawn point it was given and puts its carts on the first track, each tagged as a computer
// train again; switched off, it stops it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class AITrainController;
class Track;
class TrackCart;

class TestTractSet : public engine::Component {
public:
    // The object moved to the spawn point (the train's root).
    engine::Ref<engine::GameObject> Train;
    // Where the spawner places it (the spawn point's object, whose pose it takes); written by the
    // spawner before switching the train on.
    engine::Ref<engine::GameObject> SpawnPoint;
    engine::Ref<Track> FirstTrack;
    std::vector<engine::Ref<TrackCart>> AllCart;
    engine::Ref<AITrainController> Control;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
