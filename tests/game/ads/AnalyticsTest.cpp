/*
 * Checks when game::sendAnalyticsEvent lets an event through and what it leaves behind. A table of
 * cases switches one condition off at a time and looks for the event in the world's log, one test
 * runs with no platform installed, and the last reads events back from the data directory. Each
 * test builds its own World, so neither log nor clock carries over, and where a platform is used
 * it is installed before analytics is made ready.
 */
#include "game/ads/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/AnalyticsReady.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::NetworkReachability;

// One row of the table. The text in what becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct GuardCase {
    const char* what;
    bool service, ready, collecting;
    NetworkReachability reach;
    bool sent;
};

class AnalyticsGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(AnalyticsGuard, SendsOnlyWhileTheServiceSaysReadyAndTheDeviceIsOnline) {
    const GuardCase& c = GetParam();
    engine::World world;
    engine::Platform& platform = engine::Platform::install(world);
    // ready counts only where service is true: NoAdService passes ready as true, but nothing
    // applies it.
    if (c.service) testsupport::readyAnalytics(world).Check_Firebase = c.ready;
    platform.analytics().setCollectionEnabled(c.collecting);
    platform.setReachability(c.reach);
    game::sendAnalyticsEvent(world, "M1_LS4_Start");
    EXPECT_EQ(world.log().contains("Analytics: M1_LS4_Start"), c.sent);
}

// Every refused row differs from ReadyOnLocalNetwork in a single condition, so a failure points at
// that condition.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsGuard,
    testing::Values(
        GuardCase{"ReadyOnLocalNetwork", true, true, true, NetworkReachability::ReachableViaLocalAreaNetwork,
                  true},
        GuardCase{"ReadyOnCarrierData", true, true, true, NetworkReachability::ReachableViaCarrierDataNetwork,
                  true},
        GuardCase{"Offline", true, true, true, NetworkReachability::NotReachable, false},
        GuardCase{"NotReady", true, false, true, NetworkReachability::ReachableViaLocalAreaNetwork, false},
        GuardCase{"NoAdService", false, true, true, NetworkReachability::ReachableViaLocalAreaNetwork, false},
        // The guard lets it through, but the SDK has collection switched off.
        GuardCase{"SdkNotCollecting", true, true, false, NetworkReachability::ReachableViaLocalAreaNetwork,
                  false}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(Analytics, WithoutAPlatformNothingIsSent) {
    engine::World world;
    game::sendAnalyticsEvent(world, "M1_LS4_Start");
    // An empty log is stricter than a missing event: a warning would fail this too.
    EXPECT_TRUE(world.log().lines().empty());
}

TEST(Analytics, EachEventIsOneJsonLineOfItsExactNameAndTime) {
    testsupport::ScratchDirectory dir;
    engine::World world;
    engine::Platform::install(world, {.dataDirectory = dir.path()});
    testsupport::readyAnalytics(world);
    game::sendAnalyticsEvent(world, "M1_LS3_Fail");
    // No step comes before the first event, hence its time 0.0. A step of 0.5 is exact in binary,
    // so the times can be compared for equality below.
    world.step(0.5f);
    game::sendAnalyticsEvent(world, "MS_PuzzleTrain_L 9");

    std::istringstream lines(dir.read("analytics.jsonl"));
    std::vector<std::pair<std::string, double>> events;
    for (std::string line; std::getline(lines, line);) {
        // parse throws on a line that is not one whole JSON value, and at throws on a missing key;
        // either fails the test.
        const auto event = nlohmann::json::parse(line);
        events.emplace_back(event.at("event"), event.at("time"));
    }
    EXPECT_EQ(events, (std::vector<std::pair<std::string, double>>{{"M1_LS3_Fail", 0.0},
                                                                   {"MS_PuzzleTrain_L 9", 0.5}}));
}

}  // namespace
