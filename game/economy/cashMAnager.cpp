#include "game/economy/cashMAnager.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedVideoWait.h"
#include "game/economy/CoinGrants.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
void show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void cashMAnager::onEnable() {
    GiveReward = false;
    CoinValue = storeOf(*this).getInt(keys::Coins);
}

void cashMAnager::start() {
    auto& random = world().random();
    levelBonus_ = random.range(levelBonusFrom, levelBonusTo);
    collectCoin_ = random.range(collectFrom, collectTo);
    desiredNumber = float(levelBonus_.get());
    earned_ = levelBonus_.get() + collectCoin_.get();
    show(totalcash, std::to_string(grantCoins(storeOf(*this), earned_.get())));
    showEarned();
}

void cashMAnager::RewardValue(int val) {
    RewardMultiple = val;
    show(BtnText, std::to_string(val) + "X");
}

void cashMAnager::Get_Coins() {
    GiveReward = true;
    // The needle stops on the multiplier the player asked for.
    if (NeedleAnim) NeedleAnim->setEnabled(false);
    showRewardedAfterWait(*this, Reward, engine::TimeMode::Scaled, [this] { Chk_Coins(); });
}

void cashMAnager::Chk_Coins() {
    if (!GiveReward) return;
    if (NeedleAnim) NeedleAnim->setEnabled(true);
    CoinValue = static_cast<int>(float(RewardMultiple) * desiredNumber);
    desiredNumber = float(CoinValue);
    show(totalcash, std::to_string(CoinValue));
    grantCoins(storeOf(*this), CoinValue);
    earned_ = earned_.get() + CoinValue;
    showEarned();
    if (isMainMenu && MainMenuHandler::instance) MainMenuHandler::instance->chk();
    GiveReward = false;
}

void cashMAnager::showEarned() {
    show(earnedcash, "+" + std::to_string(earned_.get()));
}

TRACKSIDE_COMPONENT(cashMAnager) {
    t.field("totalcash", &cashMAnager::totalcash);
    t.field("earnedcash", &cashMAnager::earnedcash);
    t.field("NeedleAnim", &cashMAnager::NeedleAnim);
    t.field("Reward", &cashMAnager::Reward);
    t.field("BtnText", &cashMAnager::BtnText);
    t.field("isMainMenu", &cashMAnager::isMainMenu);
    t.op("RewardValue", &cashMAnager::RewardValue);
    t.op("Get_Coins", &cashMAnager::Get_Coins);
    t.op("Chk_Coins", &cashMAnager::Chk_Coins);
}

}  // namespace game
