/*
 * Each update measures the time since the last touch and makes at most one interstitial call per
 * idle stretch; AlreadyShown blocks repeats until a touch clears it.
 */
#include "game/ads/AdCallOnInput.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

void AdCallOnInput::onEnable() {
    LastUserInputTime = time().time;
}

void AdCallOnInput::update() {
    const double now = time().time;
    if (now - LastUserInputTime > TimeAfterAdCall && !AlreadyShown) {
        if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->ShowInterstitial();
        // Set even without an ad service, so the call is not tried again every frame.
        AlreadyShown = true;
    }
    const auto* input = world().service<engine::Input>();
    if (input && (input->touchCount() > 0 || input->pointerDown())) {
        LastUserInputTime = now;
        AlreadyShown = false;
        log().info("Touch");
    }
}

TRACKSIDE_COMPONENT(AdCallOnInput) {
    t.field("TimeAfterAdCall", &AdCallOnInput::TimeAfterAdCall);
}

}  // namespace game
