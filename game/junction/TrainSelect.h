#pragma once
// In a driving level: the computer train that runs is the one matching the player's train, and
// the start volume is pointed at it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class AITrigger;

class TrainSelect : public engine::Component {
public:
    // One per purchasable train: entry n - 1 runs with the player's train n.
    std::vector<engine::Ref<engine::GameObject>> Trains;
    engine::Ref<AITrigger> TrainTrigger;

    void onEnable() override;
};

}  // namespace game
