#pragma once
// A tappable object in the scene (a character, a lever): a tap runs its actions and resumes the game.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

class MouseEventTrigger : public engine::Component {
public:
    std::vector<engine::ClickAction> TriggerWork;

    void onPointerDown(engine::PointerEvent& event) override;
};

}  // namespace game
