/*
 * Pauses the level while the refill offer is open and resumes it on either way out. Get_Reward
 * marks a grant as pending and starts the wait for the video, with Chk_Coins as its reward;
 * Chk_Coins fills the gauge and closes the offer. ClosePage leaves without filling.
 */
#include "game/ads/OilReFillAd.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardedVideoWait.h"

namespace game {

void OilReFillAd::onEnable() {
    // ClosePage does not clear the flag, so a request left from an earlier opening is dropped
    // here.
    GiveReward = false;
    world().time().setTimeScale(0);
}

void OilReFillAd::Get_Reward() {
    const auto* platform = world().service<engine::Platform>();
    if (!platform || platform->reachability() == engine::NetworkReachability::NotReachable) {
        // The offer stays open and the level paused, with no grant pending.
        engine::setActive(NoInternetPanel, true);
        return;
    }
    GiveReward = true;
    // Real time: the level is paused behind the offer.
    showRewardedAfterWait(*this, Reward_Video, engine::TimeMode::Real, [this] { Chk_Coins(); });
}

void OilReFillAd::Chk_Coins() {
    // Scene data can call this too; without a pending request it does nothing, and a second call
    // after a grant finds the flag cleared.
    if (!GiveReward) return;
    if (GP_Slider) GP_Slider->setFillAmount(1);
    if (GP_txt) GP_txt->text = "100%";
    engine::setActive(CongratsPanel, true);
    GiveReward = false;
    gameObject().setActive(false);
    world().time().setTimeScale(1);
}

void OilReFillAd::ClosePage() {
    gameObject().setActive(false);
    engine::setActive(IneterstitialAd, true);
    world().time().setTimeScale(1);
}

TRACKSIDE_COMPONENT(OilReFillAd) {
    t.field("Reward_Video", &OilReFillAd::Reward_Video);
    t.field("GP_Slider", &OilReFillAd::GP_Slider);
    t.field("GP_txt", &OilReFillAd::GP_txt);
    t.field("CongratsPanel", &OilReFillAd::CongratsPanel);
    t.field("IneterstitialAd", &OilReFillAd::IneterstitialAd);
    t.field("NoInternetPanel", &OilReFillAd::NoInternetPanel);
    t.op("Get_Reward", &OilReFillAd::Get_Reward);
    t.op("Chk_Coins", &OilReFillAd::Chk_Coins);
    t.op("ClosePage", &OilReFillAd::ClosePage);
}

}  // namespace game
