#pragma once
// Actions from scene data run as the object is shown (OffObjects) and hidden (OnObjects).

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

class EventCall : public engine::Component {
public:
    std::vector<engine::ClickAction> OffObjects;
    std::vector<engine::ClickAction> OnObjects;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
