/*
 * Runs the cover of a locked mode. OnClick points the ad placement's reward at Watch_Now and asks
 * for the video; Watch_Now shows the congratulation and, after a delay, Reward stores the count
 * and redraws it. The cover hides itself when the mode is open or the count is reached.
 */
#include "game/economy/Mode_Ads.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinGrants.h"
#include "game/economy/new_AD_Call.h"
#include "game/shell/StoredKeys.h"

namespace game {

void Mode_Ads::onEnable() {
    engine::SettingsStore& store = storeOf(*this);
    // Any value but 0 counts as open: the key is only ever written as 1.
    if (store.getInt(keys::Mode(ModeName)) != 0) {
        gameObject().setActive(false);
        return;
    }
    showCount(store.getInt(keys::VideoC(ModeName)));
}

void Mode_Ads::OnClick() {
    if (!Ad) return;
    // Set again on each click, so the placement's reward goes to the cover pressed last;
    // "Watch_Now" must match the op name registered below.
    Ad->ModeUnclokReward = {engine::ClickAction{this, "Watch_Now", {}}};
    Ad->ShowRewarde_Mode();
}

void Mode_Ads::Watch_Now() {
    engine::setActive(CongratPanel, true);
    invoke(countAfter, [this] { Reward(); });
}

void Mode_Ads::Reward() {
    const int watched = grantModeVideo(storeOf(*this), ModeName, VideoCount);
    showCount(watched);
    // With VideoCount at 3, the cover stays at 1 and 2 and goes at 3.
    if (watched >= VideoCount) gameObject().setActive(false);
}

void Mode_Ads::showCount(int watched) {
    if (CounterTxt) CounterTxt->text = std::to_string(watched) + " / " + std::to_string(VideoCount);
    // The casts keep the fraction: 1 of 3 fills about 0.33, where integer division would give 0.
    // The rule below keeps VideoCount above zero.
    if (Filler) Filler->setFillAmount(float(watched) / float(VideoCount));
}

TRACKSIDE_COMPONENT(Mode_Ads) {
    t.field("ModeName", &Mode_Ads::ModeName);
    t.field("Ad", &Mode_Ads::Ad);
    t.field("VideoCount", &Mode_Ads::VideoCount);
    t.field("CounterTxt", &Mode_Ads::CounterTxt);
    t.field("Filler", &Mode_Ads::Filler);
    t.field("CongratPanel", &Mode_Ads::CongratPanel);
    t.op("OnClick", &Mode_Ads::OnClick);
    t.op("Watch_Now", &Mode_Ads::Watch_Now);
    t.op("Reward", &Mode_Ads::Reward);
    t.rule([](const Mode_Ads& m, engine::RuleReport& r) {
        if (m.ModeName != modes::Traffic && m.ModeName != modes::Junction)
            r.fail("ModeName", "must be \"Traffic\" or \"Junction\"");
        if (m.VideoCount < 1) r.fail("VideoCount", "must be at least 1");
    });
}

}  // namespace game
