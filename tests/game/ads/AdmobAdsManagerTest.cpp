/*
 * Runs the rewarded-video and consent service against a simulated platform and checks its state,
 * its log and its stored values. Each test builds an AdService, optionally adjusting the simulated
 * SDK settings first, then starts the manager and lets world time pass with run(), because
 * initialisation, loading, showing and consent finish some time after the call that begins them.
 * Much of the evidence is the exact log text, so rewording a message in the service breaks tests
 * here. The load status and the loaded event are static members of the manager.
 */
#include "game/ads/AdmobAdsManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "game/ads/AdKeys.h"
#include "support/AdService.h"
#include "support/ScratchDirectory.h"

namespace {

using game::AdLoadingStatus;
using game::AdmobAdsManager;
using testsupport::AdService;
namespace keys = game::keys;

TEST(AdmobAdsManager, CreationRegistersKeepsTheObjectAndPicksTheIdentifiersInUse) {
    for (const bool test : {false, true}) {
        AdService service;
        // The identifiers have been picked by the time start() returns, so the test flag has to be
        // set through this callback.
        AdmobAdsManager& ads = service.start([test](AdmobAdsManager& a) { a.Test_Ads = test; });
        EXPECT_EQ(AdmobAdsManager::Instance, &ads);
        EXPECT_TRUE(ads.gameObject().isPersistent());
        EXPECT_EQ(ads.ADMOB_ID.ADMOB_REWARDED_AD_ID, test ? "test-rewarded" : "live-rewarded");
        EXPECT_TRUE(service.saw("Qv >> System Memory is greater than 1024, Showing Ads- Memory Size_4096"));
        EXPECT_TRUE(service.saw("Call ConsentInfoUpdate"));
        EXPECT_TRUE(service.saw("Qv >> Admob:Start_Initializing"));
    }
}

TEST(AdmobAdsManager, SmallMemoryIsOnlyLogged) {
    AdService service;
    service.platform->setSystemMemorySize(1200);
    service.start();
    EXPECT_TRUE(service.saw("Qv >> System Memory is less than or equal to 1024, Not Showing Ads"));
}

TEST(AdmobAdsManager, InitialisationLogsEachAdapterAndOnlyTheSdksOwnMakesItReady) {
    AdService service([](engine::SdkSettings& s) {
        s.advertising.adapters = {{"sim.mediation.ApplovinAdapter", "Applovin", true},
                                  {"sim.mediation.OtherAdapter", "Other network", false},
                                  {"sim.ads.MobileAds", "Simulated ads", true}};
    });
    AdmobAdsManager& ads = service.start();
    // Initialisation does not finish inside start(); the 0.6 s below give it the time.
    EXPECT_FALSE(ads.isAdmobInitialized);
    service.run(0.6);
    const std::vector<std::string> expected = {
        "Qv >> Admob:Initialized",
        "Qv >> Adapter: sim.mediation.ApplovinAdapter is initialized.",
        "Applovin initialized",
        "Qv >> Adapter: Other network not ready.Name=sim.mediation.OtherAdapter",
        "Qv >> Adapter: sim.ads.MobileAds is initialized.",
        "Qv >> Admob consent is send",
    };
    const auto texts = service.world.log().texts();
    auto at = std::find(texts.begin(), texts.end(), expected.front());
    ASSERT_NE(at, texts.end());
    std::vector<std::string> seen;
    // The log of the Internet flag comes every second and can fall between the expected lines, so
    // it is skipped. The size limit ends the comparison after the six expected lines, whatever is
    // logged later.
    for (; at != texts.end() && seen.size() < expected.size(); ++at)
        if (!at->starts_with("Internet")) seen.push_back(*at);
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(ads.isAdmobInitialized);
    EXPECT_TRUE(service.platform->advertising().mediationConsent("Applovin"));
}

TEST(AdmobAdsManager, OfflineNoVideoIsEverRequestedAndTheFlagIsLoggedEverySecond) {
    // The second argument starts the service without a network.
    AdService service({}, true);
    AdmobAdsManager& ads = service.start();
    for (int second = 0; second < 5; ++second) {
        ads.LoadRewardedVideo();
        service.run(1);
    }
    EXPECT_FALSE(ads.isAdmobInitialized);
    EXPECT_FALSE(ads.Internet);
    EXPECT_EQ(service.platform->advertising().loadRequests(), 0);
    EXPECT_FALSE(service.saw("Qv >> Admob:rad:LoadRequest"));
    // One line from the start and one for each of the five seconds make six.
    EXPECT_EQ(service.logged("Internet == No"), 6u);
    EXPECT_TRUE(service.saw("Qv >> Adapter: Simulated ads not ready.Name=sim.ads.MobileAds"));
}

TEST(AdmobAdsManager, ALoadedVideoIsReadyAndRaisesTheLoadedEventOnTheMainThread) {
    AdService service;
    AdmobAdsManager& ads = service.start();
    std::vector<std::thread::id> raisedOn;
    AdmobAdsManager::RewardVideoLoadedEvent.add([&] { raisedOn.push_back(std::this_thread::get_id()); });
    service.run(0.6);
    ads.LoadRewardedVideo();
    // The status changes within the call itself, before any time passes, and that is what holds
    // back the second request.
    EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::Loading);
    // A second request while one is under way is not sent.
    ads.LoadRewardedVideo();
    service.run(1.1);
    EXPECT_EQ(service.platform->advertising().loadRequests(), 1);
    EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::Loaded);
    EXPECT_TRUE(ads.IsRewardedAdReady());
    EXPECT_TRUE(service.saw("Qv >> Admob:rad:Loaded"));
    EXPECT_TRUE(service.saw("RewardVideoReady"));
    // Comparing with a list of one checks two things at once: the event was raised exactly once,
    // and on this thread.
    EXPECT_EQ(raisedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    // Nor is one while a video is ready.
    ads.LoadRewardedVideo();
    EXPECT_EQ(service.platform->advertising().loadRequests(), 1);
}

TEST(AdmobAdsManager, ALoadThatFindsNoVideoLeavesNoInventoryAndTheNextLoadAsksAgain) {
    AdService service([](engine::SdkSettings& s) { s.advertising.loadResult = "noFill"; });
    AdmobAdsManager& ads = service.start();
    service.runUntilLoaded();
    EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NoInventory);
    EXPECT_TRUE(service.saw("Reward video Failed to Load. No Fill"));
    EXPECT_FALSE(ads.IsRewardedAdReady());
    ads.LoadRewardedVideo();
    // NoInventory does not block a new request the way Loading and Loaded do, so the count goes
    // from 1 to 2.
    EXPECT_EQ(service.platform->advertising().loadRequests(), 2);
    EXPECT_EQ(service.logged("Qv >> Admob:rad:LoadRequest"), 2u);
}

TEST(AdmobAdsManager, ALoadWithNeitherVideoNorErrorIsAnError) {
    AdService service([](engine::SdkSettings& s) { s.advertising.loadResult = "empty"; });
    service.start();
    service.runUntilLoaded();
    // This result ends as NotLoaded, unlike the no-fill case, which ends as NoInventory without
    // counting as a plain failure to load.
    EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NotLoaded);
    EXPECT_TRUE(service.saw("Unexpected error: Rewarded load event fired with null ad and null error."));
    EXPECT_EQ(service.world.log().errorCount(), 1u);
}

TEST(AdmobAdsManager, AWatchedVideoCallsTheDelegateOnTheMainThreadAndIsNotShownTwice) {
    AdService service;
    AdmobAdsManager& ads = service.start();
    // Set beforehand so that the 0 after the show call proves the call cleared it; a key that was
    // never written could read 0 too.
    service.store.setInt(keys::Showing2XRewarded, 1);
    service.runUntilLoaded();
    std::vector<std::thread::id> grantedOn;
    ads.ShowRewardedVideo([&] { grantedOn.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(service.store.getInt(keys::Showing2XRewarded), 0);
    // The video stops being ready as soon as it is shown, with no frame in between, so a second
    // show cannot use it again.
    EXPECT_FALSE(ads.IsRewardedAdReady());
    service.run(0.1);
    EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NotLoaded);
    service.run(5);
    EXPECT_EQ(grantedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    for (const char* line :
         {"Qv >> Admob:rad:ShowCall", "Qv >> Admob:rad:WillDisplay", "Qv >> Admob:RewardVideo :Displayed",
          "Rewarded ad recorded an impression.", "Rewarded ad paid 1500 USD.",
          "Rewarded ad granted a reward: 1 Reward", "Qv >> Admob:rad:Closed_H_Ecpm"})
        EXPECT_TRUE(service.saw(line)) << line;
    // The shown video is not reused: a new load destroys it and asks for another.
    ads.LoadRewardedVideo();
    EXPECT_TRUE(service.saw("Destroying rewarded ad."));
    EXPECT_EQ(service.platform->advertising().loadRequests(), 2);
}

TEST(AdmobAdsManager, OfTwoShowRequestsInARowOnlyTheSecondDelegateIsRewarded) {
    AdService service;
    AdmobAdsManager& ads = service.start();
    service.runUntilLoaded();
    int first = 0, second = 0;
    ads.ShowRewardedVideo([&] { ++first; });
    // The first call has used up the only video, so this one logs that none is ready, yet its
    // delegate still replaces the first. When the one video is watched to its end, the reward
    // therefore goes to the second delegate.
    ads.ShowRewardedVideo([&] { ++second; });
    service.run(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(service.logged("Rewarded ad is not ready yet."), 1u);
}

TEST(AdmobAdsManager, WithoutAVideoAShowGrantsNothing) {
    AdService service;
    AdmobAdsManager& ads = service.start();
    int granted = 0;
    ads.ShowRewardedVideo([&] { ++granted; });
    service.run(6);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(service.saw("Rewarded ad is not ready yet."));
}

TEST(AdmobAdsManager, AVideoClosedEarlyOrFailingGrantsNothing) {
    // Each case changes one setting of the simulated ads and names the log line that proves the
    // video ended in that way, so that a missing reward is not just a video that never ran.
    struct Case {
        const char* what;
        std::function<void(engine::AdvertisingSettings&)> adjust;
        const char* line;
    };
    const Case cases[] = {
        {"closed early", [](auto& s) { s.watchToEnd = false; }, "Qv >> Admob:rad:Closed_H_Ecpm"},
        {"failed", [](auto& s) { s.failToShow = true; },
         "Rewarded ad failed to open full screen content with error : The ad could not open full screen "
         "content"},
    };
    for (const auto& c : cases) {
        AdService service([&](engine::SdkSettings& s) { c.adjust(s.advertising); });
        AdmobAdsManager& ads = service.start();
        service.runUntilLoaded();
        int granted = 0;
        ads.ShowRewardedVideo([&] { ++granted; });
        service.run(6);
        EXPECT_EQ(granted, 0) << c.what;
        EXPECT_TRUE(service.saw(c.line)) << c.what;
        EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NotLoaded) << c.what;
    }
}

TEST(AdmobAdsManager, ARewardArrivingAfterTheServiceWentGrantsNothing) {
    AdService service;
    AdmobAdsManager& ads = service.start();
    service.runUntilLoaded();
    int granted = 0;
    ads.ShowRewardedVideo([&] { ++granted; });
    // The manager goes while the video's reward is still outstanding; the following 6 s are long
    // enough for a watched video to pay out.
    service.world.destroy(ads.gameObject());
    service.run(6);
    EXPECT_EQ(granted, 0);
}

TEST(AdmobAdsManager, AnUninitialisedServiceTriesAgainAtMostOnceIn20Seconds) {
    AdService service({}, true);
    AdmobAdsManager& ads = service.start();
    service.run(1);
    service.platform->setReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    const auto initialisations = [&] { return service.logged("Qv >> Admob:Start_Initializing"); };
    // The service started offline and is not initialised, so this call makes the second attempt:
    // the first was logged by start(). The network has to be back before it.
    ads.ShowInterstitial();
    EXPECT_EQ(initialisations(), 2u);
    EXPECT_FALSE(ads.trytoInitializeOnceMore);
    service.run(10);
    // Initialised now, but a second call within the 20 s would not have tried anyway.
    ads.isAdmobInitialized = false;
    ads.ShowInterstitial();
    EXPECT_EQ(initialisations(), 2u);
    // 10 + 10.1 s puts this just past 20 s after the last attempt, when the flag allows another
    // one.
    service.run(10.1);
    EXPECT_TRUE(ads.trytoInitializeOnceMore);
    ads.ShowInterstitial();
    EXPECT_EQ(initialisations(), 3u);
}

TEST(AdmobAdsManager, ConsentIsSettledWhenNotRequiredAlreadyGivenOrAnswered) {
    struct Case {
        const char* what;
        bool required, answeredBefore;
        std::vector<std::string> steps;
    };
    // The expected steps differ by path. Without a requirement the form is loaded but nothing is
    // logged as obtained; an earlier answer skips showing it; a fresh answer shows it and then
    // loads a form once more before consent counts as obtained.
    const Case cases[] = {
        {"not required",
         false,
         false,
         {"OnConsentInfoUpdated run", "OnLoading call ConsentForm", "OnLoadConsentForm run"}},
        {"given before",
         true,
         true,
         {"OnConsentInfoUpdated run", "OnLoading call ConsentForm", "OnLoadConsentForm run",
          " Consent Obtained ///"}},
        {"answered now",
         true,
         false,
         {"OnConsentInfoUpdated run", "OnLoading call ConsentForm", "OnLoadConsentForm run", "OnShowForm run",
          "OnLoading call ConsentForm", "OnLoadConsentForm run", " Consent Obtained ///"}},
    };
    for (const Case& c : cases) {
        // Declared before the service so that the directory outlives it. The file written next
        // plays the part of an answer given in an earlier run.
        testsupport::ScratchDirectory data;
        if (c.answeredBefore) data.write("consent", "agreed\n");
        AdService service([&](engine::SdkSettings& s) { s.consent.required = c.required; }, false,
                          data.path());
        service.start();
        // Consent is still unsettled right after the start, so the 1 checked below must come from
        // the steps that ran in between.
        EXPECT_EQ(service.store.getInt(keys::GDPRConsentAd), 0) << c.what;
        service.run(3);
        std::vector<std::string> steps;
        for (const auto& line : service.world.log().texts())
            if (line.starts_with("On") || line.starts_with(" Consent")) steps.push_back(line);
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_EQ(service.store.getInt(keys::GDPRConsentAd), 1) << c.what;
        EXPECT_EQ(service.world.log().errorCount(), 0u) << c.what;
    }
}

TEST(AdmobAdsManager, AConsentStepThatFailsIsLoggedAndLeavesConsentUnsettled) {
    struct Case {
        // A pointer to a member lets each case name the one failure switch it turns on.
        bool engine::ConsentSettings::*fails;
        const char* step;
        const char* error;
    };
    const Case cases[] = {
        {&engine::ConsentSettings::updateFails, "Error On OnConsentInfoUpdated",
         "Consent information could not be updated"},
        {&engine::ConsentSettings::loadFails, "Error On OnLoadConsentForm",
         "The consent form could not be loaded"},
        {&engine::ConsentSettings::showFails, "Error On OnShowForm", "The consent form could not be shown"},
    };
    for (const Case& c : cases) {
        AdService service([&](engine::SdkSettings& s) {
            // Without the requirement the form would not be shown, and the failure to show it
            // could never happen.
            s.consent.required = true;
            s.consent.*c.fails = true;
        });
        service.start();
        service.run(3);
        EXPECT_TRUE(service.saw(c.step)) << c.step;
        EXPECT_TRUE(service.saw(c.error)) << c.step;
        // Exactly one error also means that the chain stops at the step that failed and no later
        // step adds its own.
        EXPECT_EQ(service.world.log().errorCount(), 1u) << c.step;
        EXPECT_EQ(service.store.getInt(keys::GDPRConsentAd), 0) << c.step;
    }
}

TEST(AdmobAdsManager, TheOnDemandConsentCheckAsksOnlyWhileUnsettledAndOnline) {
    struct Case {
        int stored;
        bool online;
        bool asks;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{0, false, false}}) {
        AdService service;
        AdmobAdsManager& ads = service.start();
        // Lets the check made by the start run first, so that the value stored next is not
        // overwritten by it.
        service.run(1);
        service.store.setInt(keys::GDPRConsentAd, c.stored);
        if (!c.online) service.platform->setReachability(engine::NetworkReachability::NotReachable);
        ads.CheckGDPRConsentObtained();
        // The start has already logged this line once, so 2 means the check asked again and 1
        // means it did not.
        EXPECT_EQ(service.logged("Call ConsentInfoUpdate"), c.asks ? 2u : 1u);
    }
}

}  // namespace
