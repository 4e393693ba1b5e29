/*
 * Exercises a video placement whose buttons ask for a rewarded video and whose reward depends on
 * which one was pressed: a level restart or a configurable action list. Being shown can also
 * trigger a video request or a delayed interstitial call, depending on its flags. A reward reaches
 * the placement only while it still exists.
 */
#include "game/economy/new_AD_Call.h"

#include <gtest/gtest.h>

#include "support/AdService.h"
#include "support/FakeLevel.h"

namespace {

using testsupport::AdService;

struct Placement {
    explicit Placement(AdService& service, std::function<void(game::new_AD_Call&)> fill = {}) {
        service.start();
        service.runUntilInitialised();
        holder = &service.world.create("Placement");
        holder->setActive(false);
        ad = &holder->addComponent<game::new_AD_Call>();
        ad->Reward = &holder->addChild("Waiting");
        ad->Reward->setActive(false);
        // The fill runs while the holder is inactive, because flags such as Load_Rew are acted on
        // when it is shown.
        if (fill) fill(*ad);
        holder->setActive(true);
    }
    testsupport::FakeLevel level;
    engine::GameObject* holder;
    game::new_AD_Call* ad;
};

TEST(new_AD_Call, TheRespawnVideosRewardRestartsTheLevel) {
    AdService service;
    Placement p(service);
    p.ad->ShowRewarde();
    EXPECT_TRUE(p.ad->Reward->activeSelf());
    service.run(6.1);
    EXPECT_FALSE(p.ad->Reward->activeSelf());
    // The waiting panel has gone but the video is still running, so nothing may be granted yet.
    EXPECT_EQ(p.level.restarts, 0);
    service.run(5);
    EXPECT_EQ(p.level.restarts, 1);
}

TEST(new_AD_Call, TheModeVideoGrantsWhatItsListHolds) {
    AdService service;
    Placement p(service);
    engine::GameObject& unlocked = service.world.create("Unlocked");
    unlocked.setActive(false);
    p.ad->ModeUnclokReward = {{&unlocked, "SetActive", engine::Value(true)}};
    p.ad->ShowRewarde_Mode();
    service.run(11.2);
    EXPECT_TRUE(unlocked.activeSelf());
}

TEST(new_AD_Call, ShownItCanAskForAVideoAndGiveTheInterstitialCallTwoSecondsLater) {
    AdService service;
    Placement p(service, [](game::new_AD_Call& ad) { ad.Load_Rew = true; });
    EXPECT_EQ(service.platform->advertising().loadRequests(), 1);
    // Marked as not initialised, the interstitial call starts initialising again and logs it,
    // which makes the call visible to the test.
    service.ads->isAdmobInitialized = false;
    p.holder->setActive(false);
    p.ad->Inter = true;
    p.holder->setActive(true);
    // Counted after the showing, so the one extra entry belongs to the delayed call.
    const auto before = service.logged("Qv >> Admob:Start_Initializing");
    service.run(2.1);
    EXPECT_EQ(service.logged("Qv >> Admob:Start_Initializing"), before + 1);
}

TEST(new_AD_Call, AVideoRewardedAfterThePlacementWentGrantsNothing) {
    AdService service;
    Placement p(service);
    p.ad->ShowRewarde();
    service.run(6.1);
    // Destroyed while the video plays. The log entry checked below proves that the reward did
    // arrive and found no placement to restart the level.
    service.world.destroy(*p.holder);
    service.run(5);
    EXPECT_EQ(p.level.restarts, 0);
    EXPECT_TRUE(service.saw("Rewarded ad granted a reward: 1 Reward"));
}

}  // namespace
