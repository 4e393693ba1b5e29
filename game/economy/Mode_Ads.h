#pragma once
// The lock cover of a game mode on the mode selection panel: it stays over the mode's button
// while the mode is closed ("Mode" + ModeName is 0) and goes once the mode is open.

#include <string>

#include "engine/core/Component.h"

namespace game {

class Mode_Ads : public engine::Component {
public:
    // "Traffic" or "Junction", so the key is the one the mode-unlock panels write.
    std::string ModeName;

    void onEnable() override;
};

}  // namespace game
