#include "game/economy/new_AD_Call.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardedVideoWait.h"
#include "game/economy/CoinGrants.h"
#include "game/level/PlayedLevel.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
constexpr float interstitialAfter = 2;
}

void new_AD_Call::onEnable() {
    loAd();
    invoke(interstitialAfter, [this] { AfterLoad(); });
}

void new_AD_Call::loAd() {
    if (!Load_Rew) return;
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->LoadRewardedVideo();
}

void new_AD_Call::AfterLoad() {
    if (Inter) InT_Now();
}

void new_AD_Call::InT_Now() {
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->ShowInterstitial();
}

void new_AD_Call::ShowRewarde_Mode() {
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled,
                          [this] { engine::performActions(ModeUnclokReward, *this); });
}

void new_AD_Call::ShowRewarde() {
    // The career's ResetTrainPos, the junction's and the traffic level's Restart: each plays the
    // level again.
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled, [] {
        if (PlayedLevel* level = PlayedLevel::instance) level->Restart();
    });
}

void new_AD_Call::Get_Coins() {
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled, [this] { Chk_Coins(); });
}

void new_AD_Call::Chk_Coins() {
    CoinValue = grantDoubleCoins(storeOf(*this), 0);
    if (isMainMenu && MainMenuHandler::instance) MainMenuHandler::instance->chk();
}

TRACKSIDE_COMPONENT(new_AD_Call) {
    t.field("Load_Rew", &new_AD_Call::Load_Rew);
    t.field("Inter", &new_AD_Call::Inter);
    t.field("Reward", &new_AD_Call::Reward);
    t.field("isMainMenu", &new_AD_Call::isMainMenu);
    t.field("ModeUnclokReward", &new_AD_Call::ModeUnclokReward);
    t.op("loAd", &new_AD_Call::loAd);
    t.op("AfterLoad", &new_AD_Call::AfterLoad);
    t.op("InT_Now", &new_AD_Call::InT_Now);
    t.op("ShowRewarde_Mode", &new_AD_Call::ShowRewarde_Mode);
    t.op("ShowRewarde", &new_AD_Call::ShowRewarde);
    t.op("ShowRewarde_Junction", &new_AD_Call::ShowRewarde);
    t.op("ShowRewarde_Traffic", &new_AD_Call::ShowRewarde);
    t.op("Get_Coins", &new_AD_Call::Get_Coins);
    t.op("Chk_Coins", &new_AD_Call::Chk_Coins);
}

}  // namespace game
