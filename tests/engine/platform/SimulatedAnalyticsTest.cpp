/*
 * Checks the simulated analytics SDK: the delayed dependency check, the switch for collecting
 * events, and where events end up. An event that is accepted goes to the world's log and, given a
 * data directory, as a line of JSON to analytics.jsonl. The answer to the check comes on the SDK's
 * thread, whereas the tests log events and read the results on the main thread.
 */
#include "engine/platform/SimulatedAnalytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

using namespace engine;

namespace {

TEST(SimulatedAnalytics, TheDependencyCheckAnswersOnItsThreadAfterItsLatency) {
    for (const bool available : {true, false}) {
        World world;
        PlatformOptions options;
        options.sdks = [available](SdkSettings& s) {
            s.analytics.available = available;
            s.analytics.checkLatency = 0.5;
        };
        Platform& platform = Platform::install(world, std::move(options));
        // The three values are atomic because the callback writes them on another thread.
        std::atomic<int> answers = 0;
        std::atomic<bool> onMain = false;
        std::atomic<DependencyStatus> status = DependencyStatus::Unavailable;
        const auto main = std::this_thread::get_id();
        platform.analytics().checkAndFixDependencies([&](DependencyStatus s) {
            onMain = std::this_thread::get_id() == main;
            status = s;
            // Counted last, so once the count is 1 the thread and the status have been stored too.
            ++answers;
        });
        // The latency of 0.5 s is 30 frames of 1/60 s, so nothing may come after 29 and the answer
        // has to come with the next.
        testsupport::stepFrames(world, 29);
        EXPECT_EQ(answers, 0);
        testsupport::stepFrames(world, 1);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(onMain);
        EXPECT_EQ(status, available ? DependencyStatus::Available : DependencyStatus::Unavailable);
    }
}

TEST(SimulatedAnalytics, EventsAreKeptOnlyWhileCollectionIsOn) {
    testsupport::ScratchDirectory data;
    World world;
    Platform& platform = Platform::install(world, {.dataDirectory = data.path()});
    SimulatedAnalytics& analytics = platform.analytics();
    EXPECT_TRUE(analytics.collecting()) << "on as it ships";
    analytics.setCollectionEnabled(false);
    analytics.logEvent("MM_open");
    // Switching on does not bring back the event logged while collection was off: it was dropped,
    // not held.
    analytics.setCollectionEnabled(true);
    testsupport::stepFrames(world, 30);
    analytics.logEvent("MS_PuzzleTrain_L 9");
    EXPECT_FALSE(world.log().contains("Analytics: MM_open"));
    EXPECT_TRUE(world.log().contains("Analytics: MS_PuzzleTrain_L 9"));
    // The time is the world's clock, not the wall clock, which makes the line repeatable. The odd
    // digits are 30 steps of 1/60 as a float, about 0.0166666675 each.
    EXPECT_EQ(data.read("analytics.jsonl"),
              "{\"event\":\"MS_PuzzleTrain_L 9\",\"time\":0.5000000260770321}\n");
}

TEST(SimulatedAnalytics, AnUnavailableSdkCollectsNothingEvenWhenSwitchedOn) {
    World world;
    PlatformOptions options;
    options.sdks = [](SdkSettings& s) { s.analytics.available = false; };
    Platform& platform = Platform::install(world, std::move(options));
    platform.analytics().setCollectionEnabled(true);
    platform.analytics().logEvent("MM_open");
    EXPECT_FALSE(world.log().contains("Analytics: MM_open"));
}

TEST(SimulatedAnalytics, AnUnwritableFileIsReportedOnceAndEventsStillLog) {
    testsupport::ScratchDirectory data;
    World world;
    // The directory is never created, so the file in it cannot be opened.
    Platform& platform = Platform::install(world, {.dataDirectory = data / "missing"});
    platform.analytics().setCollectionEnabled(true);
    platform.analytics().logEvent("M1_LS1_Start");
    platform.analytics().logEvent("M1_LS1_Fail");
    // Two events meet the same unwritable file, yet one error is logged.
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().contains("Analytics: M1_LS1_Fail"));
}

}  // namespace
