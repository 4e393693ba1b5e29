// The screens a player sees of the SDKs: the rewarded video and the consent form.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ads/AdKeys.h"
#include "game/ads/ConsentFormScreen.h"
#include "game/ads/RewardedVideoScreen.h"
#include "support/AdService.h"
#include "support/ScratchDirectory.h"

namespace {

using testsupport::AdService;

// Both screens on one holder, each with a hidden panel of its own as a child. The panels are
// separate from the holder because the components have to be active to serve the SDKs while
// nothing is on view yet.
struct Screens {
    explicit Screens(engine::World& world) {
        engine::GameObject& holder = world.create("Screens");
        holder.setActive(false);
        videoPanel = &holder.addChild("Video");
        videoPanel->setActive(false);
        formPanel = &holder.addChild("Form");
        formPanel->setActive(false);
        video = &holder.addComponent<game::RewardedVideoScreen>();
        video->Panel = videoPanel;
        video->CountdownText = &videoPanel->addComponent<engine::Text>();
        form = &holder.addComponent<game::ConsentFormScreen>();
        form->Panel = formPanel;
        // Activated last, when both components have their panels and the countdown text; the
        // platform already knows the video screen right after this.
        holder.setActive(true);
    }
    engine::GameObject *videoPanel, *formPanel;
    game::RewardedVideoScreen* video;
    game::ConsentFormScreen* form;
};

TEST(SdkScreens, WithoutAPlayerTheVideoCountsDownAndTheSettingsCloseIt) {
    AdService service;
    Screens screens(service.world);
    EXPECT_EQ(service.platform->advertising().screen(), screens.video);
    service.start();
    service.runUntilLoaded();
    int granted = 0;
    service.ads->ShowRewardedVideo([&] { ++granted; });
    EXPECT_TRUE(screens.videoPanel->activeSelf());
    EXPECT_EQ(screens.video->CountdownText->text, "Reward in 5 s");
    service.run(2.5);
    // Half of the five seconds has gone, and the 2.5 s left are rounded up to 3.
    EXPECT_EQ(screens.video->CountdownText->text, "Reward in 3 s");
    service.run(2.6);
    // At 5.1 s the video has closed without a call to CloseVideo, since no player was announced in
    // the settings.
    EXPECT_FALSE(screens.videoPanel->activeSelf());
    EXPECT_EQ(granted, 1);
}

TEST(SdkScreens, APlayerWhoClosesTheVideoEarlyForgoesTheReward) {
    for (const bool waits : {true, false}) {
        AdService service;
        Screens screens(service.world);
        // From here on the video waits for the player: even after its five seconds it stays open
        // until CloseVideo is called.
        service.platform->advertising().setPlayerAnswers(true);
        service.start();
        service.runUntilLoaded();
        int granted = 0;
        service.ads->ShowRewardedVideo([&] { ++granted; });
        // 5.1 s is just past the point where the reward is earned, and 2 s is well short of it.
        service.run(waits ? 5.1 : 2);
        if (waits) {
            EXPECT_EQ(screens.video->CountdownText->text, "Reward earned: close the video");
        }
        screens.video->CloseVideo();
        EXPECT_FALSE(screens.videoPanel->activeSelf());
        // The panel goes at once, but the outcome is read after a few more frames. Closing is
        // logged in both rounds; only the grant differs.
        service.run(0.1);
        EXPECT_EQ(granted, waits ? 1 : 0);
        EXPECT_TRUE(service.saw("Qv >> Admob:rad:Closed_H_Ecpm"));
    }
}

TEST(SdkScreens, ThePlayersAnswerToTheConsentFormSettlesConsent) {
    for (const bool agrees : {true, false}) {
        // A fresh directory for each round, so that the answer stored in the first cannot settle
        // consent in the second.
        testsupport::ScratchDirectory data;
        AdService service([](engine::SdkSettings& s) { s.consent.required = true; }, false, data.path());
        Screens screens(service.world);
        service.platform->consent().setPlayerAnswers(true);
        service.start();
        service.run(1);
        EXPECT_TRUE(screens.formPanel->activeSelf());
        EXPECT_EQ(service.store.getInt(game::keys::GDPRConsentAd), 0);
        agrees ? screens.form->Agree() : screens.form->Disagree();
        EXPECT_FALSE(screens.formPanel->activeSelf());
        service.run(1);
        // The stored value is 1 for either answer, so it records that the question is settled and
        // not what was said; the answer itself is in the consent file.
        EXPECT_EQ(service.store.getInt(game::keys::GDPRConsentAd), 1);
        EXPECT_EQ(data.read("consent"), agrees ? "agreed\n" : "declined\n");
    }
}

TEST(SdkScreens, AScreenGoingAwayLeavesALaterOneInPlace) {
    AdService service;
    Screens first(service.world);
    // The later screen takes the place of the first at the platform.
    Screens second(service.world);
    service.world.destroy(first.video->gameObject());
    // Destruction is given a frame to take effect. The first screen must then withdraw only
    // itself: clearing the platform's screen unconditionally would remove the second one.
    service.step(1);
    EXPECT_EQ(service.platform->advertising().screen(), second.video);
    service.world.destroy(second.video->gameObject());
    service.step(1);
    EXPECT_EQ(service.platform->advertising().screen(), nullptr);
}

}  // namespace
