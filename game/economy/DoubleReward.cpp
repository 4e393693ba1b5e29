/*
 * Doubles the stored coins after a rewarded video. Get_Coins arms GiveReward and starts the wait,
 * and its callback Chk_Coins does the grant, then disarms.
 */
#include "game/economy/DoubleReward.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ads/RewardedVideoWait.h"
#include "game/economy/CoinGrants.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"

namespace game {

void DoubleReward::onEnable() {
    GiveReward = false;
    CoinValue = storeOf(*this).getInt(keys::Coins);
}

void DoubleReward::Get_Coins() {
    GiveReward = true;
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled, [this] { Chk_Coins(); });
}

void DoubleReward::Chk_Coins() {
    // Without an armed press this does nothing, so a repeated call cannot double twice.
    if (!GiveReward) return;
    CoinValue = grantDoubleCoins(storeOf(*this), fromEmpty);
    // The menu is told only after the grant, when the store has been updated.
    if (isMainMenu && MainMenuHandler::instance) MainMenuHandler::instance->chk();
    GiveReward = false;
}

TRACKSIDE_COMPONENT(DoubleReward) {
    t.field("Reward", &DoubleReward::Reward);
    t.field("isMainMenu", &DoubleReward::isMainMenu);
    t.op("Get_Coins", &DoubleReward::Get_Coins);
    t.op("Chk_Coins", &DoubleReward::Chk_Coins);
}

}  // namespace game
