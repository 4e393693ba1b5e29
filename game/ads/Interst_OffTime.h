#pragma once
// A panel that closes itself 2.5 s of real time after it is shown, giving the ad service the
// chance to start its SDK again on the way (ShowInterstitial).

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace game {

class Interst_OffTime : public engine::Component {
public:
    static constexpr float shownFor = 2.5f;

    void onEnable() override;

private:
    engine::Coroutine closeLater();
};

}  // namespace game
