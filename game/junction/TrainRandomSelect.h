#pragma once
// Gives each spawn of a junction train a random livery and puts its parts back in their start
// pose; every frame it gives the train the boost's drive while the boost button is held.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class AIEngine;

class TrainRandomSelect : public engine::Component {
public:
    // Same index, same livery: the locomotive's body and the bodies of wagons 1 to 3.
    std::vector<engine::Ref<engine::GameObject>> Engines, Bogi1, Bogi2, Bogi3;
    engine::Ref<AIEngine> TrainEngine;
    int BogiesOn = 0;
    // Parts put back to the pose of the marker of the same index.
    std::vector<engine::Ref<engine::GameObject>> TrainParts;
    std::vector<engine::Ref<engine::GameObject>> tranPos;
    std::vector<engine::Ref<engine::GameObject>> Bogies;
    engine::Ref<AIEngine> Train;

    void onEnable() override;
    void update() override;

    static constexpr float boostDrive = 2.5f;
    static constexpr float plainDrive = 1.0f;
};

}  // namespace game
