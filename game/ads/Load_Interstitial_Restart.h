#pragma once
// A panel that restarts the career level the moment it is shown (or when its buttons are pressed).

#include "engine/core/Component.h"

namespace game {

class Load_Interstitial_Restart : public engine::Component {
public:
    void onEnable() override;
    void skip();
    void RestartLevel();
};

}  // namespace game
