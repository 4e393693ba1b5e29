/*
 * Follows the Firebase start-up component from its creation to the flag on the ad service that
 * lets analytics events through, and checks that failed dependencies keep that flag down.
 */
#include "game/ads/FirebaseHandler.h"

#include <gtest/gtest.h>

#include "game/ads/Analytics.h"
#include "support/AdService.h"

namespace {

using testsupport::AdService;

TEST(FirebaseHandler, AnalyticsIsReadyOnceTheDependenciesAreCheckedTwoSecondsAfterItStarts) {
    AdService service;
    service.start();
    auto& startup = service.world.create("Analytics").addComponent<game::FirebaseHandler>();
    // This frame and the 2.1 s below end inside the check, which runs from about 2.0 to 2.2 s; the
    // further 0.2 s passes its end.
    service.step(1);
    game::sendAnalyticsEvent(service.world, "MM_open");
    service.run(2.1);
    EXPECT_FALSE(service.ads->Check_Firebase) << "the check takes 0.2 s";
    service.run(0.2);
    EXPECT_TRUE(startup.firebaseInitialized);
    EXPECT_EQ(startup.dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_TRUE(service.ads->Check_Firebase);
    game::sendAnalyticsEvent(service.world, "MS_open");
    // Events before it were dropped, not queued.
    EXPECT_FALSE(service.saw("Analytics: MM_open"));
    EXPECT_TRUE(service.saw("Analytics: MS_open"));
}

TEST(FirebaseHandler, UnavailableDependenciesLeaveAnalyticsOffForTheRun) {
    AdService service([](engine::SdkSettings& s) { s.analytics.available = false; });
    service.start();
    auto& startup = service.world.create("Analytics").addComponent<game::FirebaseHandler>();
    // Ten seconds is far beyond the 2.2 s a successful start takes, so the flags are down for good
    // rather than still pending.
    service.run(10);
    EXPECT_FALSE(startup.firebaseInitialized);
    EXPECT_FALSE(service.ads->Check_Firebase);
    game::sendAnalyticsEvent(service.world, "MM_open");
    EXPECT_FALSE(service.saw("Analytics: MM_open"));
}

}  // namespace
