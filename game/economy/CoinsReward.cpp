/*
 * Pays a fixed number of coins for a rewarded video. Get_Coins checks the network, arms GiveReward
 * and starts the wait; Chk_Coins, passed along as the callback, pays into the store and opens the
 * coin panel. GiveReward ties the two together, so a payout needs a Get_Coins before it.
 */
#include "game/economy/CoinsReward.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/settings/SettingsStore.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardedVideoWait.h"
#include "game/economy/CoinGrants.h"
#include "game/shell/StoredKeys.h"

namespace game {

void CoinsReward::onEnable() {
    GiveReward = false;
}

void CoinsReward::Get_Coins() {
    // A missing platform service counts as offline.
    const auto* platform = world().service<engine::Platform>();
    if (!platform || platform->reachability() == engine::NetworkReachability::NotReachable) {
        engine::setActive(NoInternetPanel, true);
        return;
    }
    GiveReward = true;
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled, [this] { Chk_Coins(); });
}

void CoinsReward::Chk_Coins() {
    // Chk_Coins is also registered as an op, so it can run without a press; clearing the flag at
    // the end keeps one press to one payout.
    if (!GiveReward) return;
    engine::SettingsStore& store = storeOf(*this);
    const int before = store.getInt(keys::Coins);
    // With 300 stored before, a result of 300 means nothing was added, and the panel stays shut.
    CoinValue = grantCoins(store, RewardValue);
    // The celebration counts the coins into the wallet: none for a grant the store did not keep.
    const bool kept = CoinValue != before;
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance; ads && kept)
        engine::setActive(ads->CoinPanel, true);
    GiveReward = false;
}

TRACKSIDE_COMPONENT(CoinsReward) {
    t.field("Reward", &CoinsReward::Reward);
    t.field("RewardValue", &CoinsReward::RewardValue);
    t.field("NoInternetPanel", &CoinsReward::NoInternetPanel);
    t.op("Get_Coins", &CoinsReward::Get_Coins);
    t.op("Chk_Coins", &CoinsReward::Chk_Coins);
    t.rule([](const CoinsReward& c, engine::RuleReport& r) {
        if (c.RewardValue <= 0) r.fail("RewardValue", "must be above 0");
    });
}

}  // namespace game
