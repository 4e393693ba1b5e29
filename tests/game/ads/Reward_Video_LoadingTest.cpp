/*
 * Takes the reward loading bar from opening to its end, which is either a rewarded video or a
 * message saying why there is none. Showing the panel sets a countdown in Loading_Time: half a
 * second when a video is ready, eight seconds while one is still being fetched, cut short if it
 * arrives. The tests bring the ad service to the state they need before they show the bar, since
 * the countdown is chosen at that moment.
 */
#include "game/ads/Reward_Video_Loading.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AdService.h"

namespace {

using game::Reward_Video_Loading;
using testsupport::AdService;

// The loading bar with its message panel, not yet shown.
struct LoadingBar {
    explicit LoadingBar(engine::World& world) {
        message = &world.create("MessagePanel");
        message->setActive(false);
        notification = &message->addComponent<engine::Text>();
        panel = &world.create("RewardLoading");
        // Hidden before the component goes on, so that Bar, MessagePanel and Notification are set
        // by the time the bar first opens.
        panel->setActive(false);
        bar = &panel->addChild("Bar").addComponent<engine::Image>();
        loading = &panel->addComponent<Reward_Video_Loading>();
        loading->Bar = bar;
        loading->MessagePanel = message;
        loading->Notification = notification;
    }
    engine::GameObject* message;
    engine::Text* notification;
    engine::GameObject* panel;
    engine::Image* bar;
    Reward_Video_Loading* loading;
};

TEST(Reward_Video_Loading, AReadyVideoStartsHalfASecondOfRealTimeAfterTheBarOpens) {
    AdService service;
    service.start();
    service.runUntilLoaded();
    LoadingBar bar(service.world);
    service.world.time().setTimeScale(0);
    bar.panel->setActive(true);
    EXPECT_EQ(Reward_Video_Loading::ins, bar.loading);
    EXPECT_EQ(service.world.time().timeScale(), 1.0f) << "the bar resumes time";
    EXPECT_FLOAT_EQ(bar.loading->Loading_Time, 0.5f);
    // 29 frames are about 0.48 s and two more make 0.52 s, so the bar must close between the two
    // checks.
    service.step(29);
    EXPECT_TRUE(bar.panel->activeSelf());
    service.step(2);
    EXPECT_FALSE(bar.panel->activeSelf());
    EXPECT_TRUE(service.saw("Qv >> Admob:rad:WillDisplay"));
    // The video needs five seconds to earn its reward, and the message appears only with the
    // reward.
    service.run(5.1);
    EXPECT_TRUE(service.saw("Reward is given"));
    EXPECT_TRUE(bar.message->activeSelf());
    EXPECT_EQ(bar.notification->text, "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ");
}

TEST(Reward_Video_Loading, AVideoLoadingMeanwhileSpeedsTheRestOfTheBarUp) {
    AdService service;
    service.start();
    service.runUntilInitialised();
    LoadingBar bar(service.world);
    bar.panel->setActive(true);
    EXPECT_FLOAT_EQ(bar.loading->Loading_Time, 8);
    EXPECT_TRUE(service.saw("Qv >> Admob:rad:LoadRequest"));
    // The request goes out as the bar opens, and the video is in before 1.05 s. The bar then needs
    // only half a second more, so it closes at about 1.55 s instead of 8 s.
    service.run(1.05);
    EXPECT_TRUE(service.saw("RewardVideoReady///"));
    EXPECT_FLOAT_EQ(bar.loading->Loading_Time, 0.5f);
    service.run(0.5);
    EXPECT_FALSE(bar.panel->activeSelf());
    EXPECT_TRUE(service.saw("Qv >> Admob:rad:WillDisplay"));
}

TEST(Reward_Video_Loading, WithoutAVideoTheBarSaysWhy) {
    // One reason for having no video. seconds is when the bar must be gone; it must still be open
    // 0.2 s earlier, so for the offline case it is checked at 0.4 s and at 0.6 s.
    struct Case {
        const char* what;
        bool service, offline;
        const char* result;
        const char* notification;
        float seconds;
    };
    const Case cases[] = {
        {"no fill", true, false, "noFill", "Reward Video Not AVAILABLE  \n PLEASE TRY AGAIN ", 8.1f},
        {"offline", true, true, "video",
         "INTERNET CONNECTION FAILED \n PLEASE CHECK YOUR INTERNET CONNECTION", 0.6f},
        {"no ad service", false, false, "video",
         "INTERNET CONNECTION FAILED \n PLEASE CHECK YOUR INTERNET CONNECTION", 8.1f},
    };
    for (const Case& c : cases) {
        AdService service([&](engine::SdkSettings& s) { s.advertising.loadResult = c.result; }, c.offline);
        // In the last case the service is never started, so nothing tells the bar to hurry and it
        // runs its full eight seconds.
        if (c.service) {
            service.start();
            service.runUntilInitialised();
        }
        LoadingBar bar(service.world);
        bar.panel->setActive(true);
        service.run(c.seconds - 0.2);
        EXPECT_TRUE(bar.panel->activeSelf()) << c.what;
        service.run(0.2);
        EXPECT_FALSE(bar.panel->activeSelf()) << c.what;
        EXPECT_TRUE(bar.message->activeSelf()) << c.what;
        EXPECT_EQ(bar.notification->text, c.notification) << c.what;
        EXPECT_FALSE(service.saw("Reward is given")) << c.what;
    }
}

TEST(Reward_Video_Loading, AHealthRewardSaysSoAndTheServiceClosesTheMessage) {
    AdService service;
    service.start();
    LoadingBar bar(service.world);
    // rewardnumber selects the message: 0 is the health refill, while the coin message above comes
    // with the value left untouched.
    bar.loading->rewardnumber = 0;
    bar.panel->setActive(true);
    // Called directly, so no video has to load or play for the message to appear.
    bar.loading->GiveReward();
    EXPECT_EQ(bar.notification->text, "Health is refilled start your mission");
    EXPECT_TRUE(bar.message->activeSelf());
    // The test never handed this panel to the service, which must reach it by itself.
    service.ads->CloseRewardVideoNotification();
    EXPECT_FALSE(bar.message->activeSelf());
}

}  // namespace
