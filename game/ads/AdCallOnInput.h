#pragma once
// Gives the ad service its interstitial call once the player has not touched the screen for
// TimeAfterAdCall seconds, and again after each touch; every touch is logged as "Touch".

#include "engine/core/Component.h"

namespace game {

class AdCallOnInput : public engine::Component {
public:
    float TimeAfterAdCall = 30;
    double LastUserInputTime = 0;
    bool AlreadyShown = false;

    void onEnable() override;
    void update() override;
};

}  // namespace game
