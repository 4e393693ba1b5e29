#pragma once
// The player's locomotive reacting to the line: scoring volumes, signals, horn zones, help and view
// volumes, station markers, turn switches, computer-train starters, barricades. It sits on the
// locomotive's collider object and reaches the level through GameManager::instance.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;
class TrainCameras;

class TrainEngine : public engine::Component {
public:
    engine::Ref<TrainCameras> camera_Train_Parent;
    engine::Ref<engine::AudioSource> ReachStationSound;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& collision) override;

    // 8 s after a view volume: back to the orbit camera.
    void orbit();
    // 8 s after a brake volume.
    void unbrake();

private:
    // Each handles one group of volume kinds and says whether the volume was one of them.
    bool indicatorVolume(const engine::GameObject& volume, GameManager& level);
    bool helpVolume(const engine::GameObject& volume, GameManager& level);
    bool scoringVolume(engine::GameObject& volume, GameManager& level);
    bool viewVolume(const engine::GameObject& volume);
    bool resetVolume(const engine::GameObject& volume, GameManager& level);
    bool carriedVolume(engine::GameObject& volume, GameManager& level);
    bool drivingVolume(engine::GameObject& volume, GameManager& level);

    void countStation(engine::GameObject& marker, GameManager& level);
    // Train camera `index` on and the others off; -1 switches them all off.
    void showTrainCamera(int index);
    void crash(GameManager& level, bool barricade);
};

}  // namespace game
