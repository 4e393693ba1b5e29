/*
 * Fills a bar over Loading_Time seconds, then shows the rewarded video or a message and hides
 * itself. Opening the panel picks the duration: short if a video is ready or the device is
 * offline, long if one has to be loaded. The outcome is decided afresh when the bar is full, and
 * the reward callback puts up the congratulation.
 */
#include "game/ads/Reward_Video_Loading.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

namespace {
constexpr float fullWait = 8;
constexpr float shortWait = 0.5f;
const char* const added = "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ";
const char* const noInternet = "INTERNET CONNECTION FAILED \n PLEASE CHECK YOUR INTERNET CONNECTION";
}  // namespace

void Reward_Video_Loading::onEnable() {
    ins = this;
    check = false;
    Loading_Time = fullWait;
    if (Bar) Bar->setFillAmount(0);
    world().time().setTimeScale(1);
    AdmobAdsManager* ads = AdmobAdsManager::Instance;
    if (!ads) return;
    if (ads->IsRewardedAdReady()) {
        notify("CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED \n ");
        Loading_Time = shortWait;
    } else if (online()) {
        ads->LoadRewardedVideo();
        Loading_Time = fullWait;
    } else {
        notify(noInternet);
        Loading_Time = shortWait;
    }
}

void Reward_Video_Loading::update() {
    // Without a bar the panel would never get past this line, hence the rule below that demands
    // one.
    if (check || !Bar) return;
    // Real time: the bar fills while the game is paused behind it.
    if (Bar->fillAmount() < 1)
        Bar->setFillAmount(Bar->fillAmount() + time().unscaledDeltaTime / Loading_Time);
    // The bar keeps its progress when Loading_Time changes midway: half full, a change from 8 to
    // 0.5 leaves 0.25 s to go instead of 4.
    if (Bar->fillAmount() < 1) return;
    AdmobAdsManager* ads = AdmobAdsManager::Instance;
    if (!ads) return finish(noInternet);
    // Offline the message keeps saying so: "not available" would send the player to try again.
    if (!ads->IsRewardedAdReady())
        return finish(online() ? "Reward Video Not AVAILABLE  \n PLEASE TRY AGAIN " : noInternet);
    // The reward may come after this panel is gone, so the callback holds a Ref and tests it.
    ads->ShowRewardedVideo([self = engine::Ref<Reward_Video_Loading>(this)] {
        if (self) self->GiveReward();
    });
    // Keeps update from asking for a second video; the next onEnable clears it.
    check = true;
    gameObject().setActive(false);
}

void Reward_Video_Loading::finish(const char* notification) {
    notify(notification);
    engine::setActive(MessagePanel, true);
    check = true;
    gameObject().setActive(false);
}

void Reward_Video_Loading::GiveReward() {
    log().info("Reward is given");
    notify(added);
    engine::setActive(MessagePanel, true);
    // Replaces the coin text set just above, so with 0 the player reads about health only.
    if (rewardnumber == 0) notify("Health is refilled start your mission");
}

bool Reward_Video_Loading::online() const {
    const auto* platform = world().service<engine::Platform>();
    // A missing platform counts as offline.
    return platform && platform->reachability() != engine::NetworkReachability::NotReachable;
}

void Reward_Video_Loading::notify(const char* text) {
    if (Notification) Notification->text = text;
}

TRACKSIDE_COMPONENT(Reward_Video_Loading) {
    t.field("rewardnumber", &Reward_Video_Loading::rewardnumber);
    t.field("Bar", &Reward_Video_Loading::Bar);
    t.field("MessagePanel", &Reward_Video_Loading::MessagePanel);
    t.field("Notification", &Reward_Video_Loading::Notification);
    t.op("GiveReward", &Reward_Video_Loading::GiveReward);
    t.rule([](const Reward_Video_Loading& p, engine::RuleReport& r) {
        if (!p.Bar) r.fail("Bar", "must name the bar that fills");
    });
}

}  // namespace game
