// The restart video of the traffic failed panel through the trackside executable: a level left to
// itself fails, the player taps the panel's video, and a rewarded video plays the level again; with
// no video to show, the panel stays and the level is not played again.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// Level 4 has no tutorial to slow time, so with nobody at the barriers a vehicle meets a train.
constexpr int level = 4;
const std::string failed = "Analytics: TrafficManager_4_Failed";
const std::string started = "Analytics: TrafficManager_4_Start";

std::vector<std::string> unplayedRun(const TempDir& data, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless",          "--scene",    "Traffic", "--level",
                                  std::to_string(level), "--data-dir", data.str()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The frame the failed panel shows in, learnt once from a run of its own.
long long failedFrame() {
    static const long long frame = [] {
        TempDir data;
        const auto run = runTrackside(unplayedRun(data, {"--until", failed}));
        std::smatch m;
        static const std::regex summary(R"(Run summary: scene Traffic, (\d+) frames)");
        return std::regex_search(run.output, m, summary) ? std::stoll(m.str(1)) : -1;
    }();
    return frame;
}

// Half a second after the panel shows the player taps its video; the run lasts the 6 s wait, the
// 5 s video and the loading panel's few seconds.
testsupport::RunResult tapTheVideo(const std::vector<std::string>& flags) {
    TempDir data, files;
    const auto script = files.path() / "tap.txt";
    std::ofstream(script) << "@f" << failedFrame() + 30 << " tap-object \"Canvas/LevelFailed/RetryVideo\"\n";
    std::vector<std::string> extra{"--script", script.string(), "--frames",
                                   std::to_string(failedFrame() + 30 + 20 * 60)};
    extra.insert(extra.end(), flags.begin(), flags.end());
    return runTrackside(unplayedRun(data, extra));
}

std::size_t count(const std::string& text, const std::string& line) {
    std::size_t n = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

TEST(TrafficRetryVideo, AWatchedVideoPlaysTheFailedLevelAgain) {
    ASSERT_GT(failedFrame(), 0);
    const auto run = tapTheVideo({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The panel asked for a video as it showed; the tap shows it and its reward restarts the level.
    const auto request = run.output.find("Qv >> Admob:rad:LoadRequest");
    const auto lost = run.output.find(failed);
    const auto reward = run.output.find("Rewarded ad granted a reward: 1 Reward");
    const auto again = run.output.rfind(started);
    ASSERT_NE(request, std::string::npos) << run.output;
    ASSERT_NE(reward, std::string::npos) << run.output;
    EXPECT_LT(lost, reward);
    EXPECT_LT(reward, again) << run.output;
    EXPECT_EQ(count(run.output, started), 2u) << run.output;
}

TEST(TrafficRetryVideo, NoVideoOrOneClosedEarlyLeavesTheLevelLost) {
    for (const auto& flags :
         {std::vector<std::string>{"--ad-fill", "no"}, std::vector<std::string>{"--video", "closed-early"}}) {
        SCOPED_TRACE(flags[0] + " " + flags[1]);
        const auto run = tapTheVideo(flags);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(count(run.output, failed), 1u) << run.output;
        EXPECT_EQ(run.output.find("Rewarded ad granted a reward"), std::string::npos) << run.output;
        EXPECT_EQ(count(run.output, started), 1u) << run.output;
    }
}

}  // namespace
