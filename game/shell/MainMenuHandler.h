#pragma once
// The main menu's controller. Only the intent that crosses into "MainMenu" lives here so far.

#include "engine/core/Component.h"

namespace game {

class MainMenuHandler : public engine::Component {
public:
    // Set by a level's Home: the menu opens on the mode selection instead of the title.
    static inline bool GoToModeSelection = false;
};

}  // namespace game
