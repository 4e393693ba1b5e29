#pragma once
// The collision sensor of a junction train: another train touching it loses the level, once. The
// train's own parts never count, and its train stops where it stands.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class AIEngine;

class LevelFailTrain : public engine::Component {
public:
    // Every object of this train.
    std::vector<engine::Ref<engine::GameObject>> OwnParts;
    // Placed where the trains met.
    engine::Prefab Explosion;
    engine::Ref<AIEngine> Controller;

    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;

    // The explosion is placed this far along the world z axis from the sensor.
    static constexpr float explosionOffset = 2.5f;

private:
    bool Once = false;
};

}  // namespace game
