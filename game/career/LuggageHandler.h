#pragma once
// A cargo holder of the luggage train: loads police luggage in police levels, army luggage otherwise.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LuggageHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ArmyLuggage;
    std::vector<engine::Ref<engine::GameObject>> PoliceLuggage;

    void onEnable() override;
};

}  // namespace game
