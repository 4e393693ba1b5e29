/*
 * Checks when an analytics event is sent and where it is recorded. A table covers the conditions:
 * the service installed and ready, and a platform that reports a connection. Sent events show up
 * in the world's log and in the service's count, and, when a path was given at installation, as a
 * JSON line in a file. A file that cannot be opened must not stop the logging.
 */
#include "game/ads/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::NetworkReachability;

struct GuardCase {
    const char* what;
    // installed and platform say whether the service exists in the world at all; ready is used
    // with the first and reach with the second, and otherwise they have no effect.
    bool installed, ready, platform;
    NetworkReachability reach;
    bool sent;
};

class AnalyticsGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(AnalyticsGuard, SendsOnlyWhenReadyAndOnline) {
    const GuardCase& c = GetParam();
    engine::World world;
    if (c.platform) engine::Platform::install(world).setReachability(c.reach);
    if (c.installed) game::Analytics::install(world).Check_Firebase = c.ready;
    game::sendAnalyticsEvent(world, "M1_LS4_Start");
    EXPECT_EQ(world.log().contains("Analytics: M1_LS4_Start"), c.sent);
    // Without the service there is no count to check, and the call above must simply do nothing.
    if (auto* analytics = world.service<game::Analytics>()) {
        EXPECT_EQ(analytics->sentCount(), c.sent ? 1u : 0u);
    }
}

// The last argument names each case after its text, so what may hold just letters, digits and
// underscores and must differ from row to row, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsGuard,
                         testing::Values(GuardCase{"ReadyOnLocalNetwork", true, true, true,
                                                   NetworkReachability::ReachableViaLocalAreaNetwork, true},
                                         GuardCase{"ReadyOnCarrierData", true, true, true,
                                                   NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                         GuardCase{"Offline", true, true, true,
                                                   NetworkReachability::NotReachable, false},
                                         GuardCase{"NotReady", true, false, true,
                                                   NetworkReachability::ReachableViaLocalAreaNetwork, false},
                                         GuardCase{"NoAnalytics", false, true, true,
                                                   NetworkReachability::ReachableViaLocalAreaNetwork, false},
                                         GuardCase{"NoDeviceToAsk", true, true, false,
                                                   NetworkReachability::ReachableViaLocalAreaNetwork, false}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(Analytics, AppendsOneJsonLinePerEventToItsFile) {
    // Declared before the world so that it is destroyed after it, and the directory outlives the
    // service writing there.
    testsupport::ScratchDirectory dir;
    engine::World world;
    engine::Platform::install(world);
    game::Analytics::install(world, dir / "analytics.jsonl");
    game::sendAnalyticsEvent(world, "M1_LS0_Start");
    world.step(1.0f / 60);
    game::sendAnalyticsEvent(world, "M1_LS0_Success");

    // Read while the service is still alive, so lines have to reach the file as events are sent,
    // not at shutdown.
    std::istringstream lines(dir.read("analytics.jsonl"));
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);)
        names.push_back(nlohmann::json::parse(line).at("event"));
    EXPECT_EQ(names, (std::vector<std::string>{"M1_LS0_Start", "M1_LS0_Success"}));
}

TEST(Analytics, AnUnwritableFileIsReportedOnceAndEventsStillLog) {
    testsupport::ScratchDirectory dir;
    engine::World world;
    engine::Platform::install(world);
    // The directory "missing" is not created, so the file cannot be opened.
    game::Analytics::install(world, dir / "missing" / "analytics.jsonl");
    game::sendAnalyticsEvent(world, "M1_LS1_Start");
    game::sendAnalyticsEvent(world, "M1_LS1_Fail");
    // Two events were sent but one error is counted: the failure is not repeated per event.
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().contains("Analytics: M1_LS1_Fail"));
}

}  // namespace
