#pragma once
// Swaps one panel for the next the moment it is shown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Load_Reward : public engine::Component {
public:
    engine::Ref<engine::GameObject> This_P;
    engine::Ref<engine::GameObject> Next_P;

    void onEnable() override;
};

}  // namespace game
