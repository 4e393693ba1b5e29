// The traffic levels through the trackside executable: the --autoplay bot wins each from a fresh
// data folder, a recording of its run replays without it to the same log and analytics, and Next on
// the end panels walks the unlock count up level by level.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

constexpr int levelCount = 16;

std::vector<std::string> trafficRun(const TempDir& data, int level, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless",          "--scene",    "Traffic", "--level",
                                  std::to_string(level), "--data-dir", data.str()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    std::string line;
    long long frame = 0;
    std::size_t at = std::string::npos;  // where the line starts in the output
};

Outcome outcomeOf(const std::string& output) {
    static const std::regex line(R"(\nTrafficBot: level \d+ (completed|failed), [^\n]*, frame (\d+)\n)");
    std::smatch m;
    if (!std::regex_search(output, m, line)) return {};
    return {m.str(0).substr(1, m.str(0).size() - 2), std::stoll(m.str(2)), std::size_t(m.position(0)) + 1};
}

std::string stored(const TempDir& data, const std::string& key) {
    return runTrackside({"--data-dir", data.str(), "--get", key}).output;
}

class TrafficLevel : public ::testing::TestWithParam<int> {};

TEST_P(TrafficLevel, TheBotWinsItFromAFreshDataFolderAndItsRecordingReplaysToTheSameEnd) {
    const int level = GetParam();
    const std::string n = std::to_string(level);
    TempDir files, played, replayed;
    const std::string recording = (files.path() / "session.txt").string();

    const auto bot = runTrackside(trafficRun(played, level, {"--autoplay", "--record", recording}));
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    const Outcome won = outcomeOf(bot.output);
    ASSERT_GT(won.frame, 0) << bot.output;
    EXPECT_EQ(won.line.rfind("TrafficBot: level " + n + " completed, vehicles ", 0), 0u) << won.line;
    EXPECT_NE(bot.output.find("Analytics: TrafficManager_" + n + "_Completed\n"), std::string::npos)
        << bot.output;
    const std::string events = readFile(played.path() / "analytics.jsonl");
    EXPECT_NE(events.find("\"TrafficManager_" + n + "_Start\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"TrafficManager_" + n + "_Completed\""), std::string::npos) << events;

    // The recording alone, for as many frames: the game logs the same up to the bot's line and after.
    const long long frames = std::stoll(std::regex_replace(
        bot.output, std::regex(R"([\s\S]*Run summary: scene Traffic, (\d+) frames[\s\S]*)"), "$1"));
    const auto replay = runTrackside(
        trafficRun(replayed, level, {"--replay", recording, "--frames", std::to_string(frames)}));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.output.substr(0, won.at), bot.output.substr(0, won.at)) << replay.output;
    EXPECT_EQ(replay.output.find("TrafficBot:"), std::string::npos) << "the bot played in the replay";
    EXPECT_NE(replay.output.find("Analytics: TrafficManager_" + n + "_Completed\n"), std::string::npos);
    // The events carry the game time they were sent at: the level ended at the same moment.
    EXPECT_EQ(readFile(replayed.path() / "analytics.jsonl"), events);
}

INSTANTIATE_TEST_SUITE_P(Levels, TrafficLevel, ::testing::Range(0, levelCount));

// What Next on a level's end panel stores, played level after level in one data folder: the count
// stays 1 after the first level and then offers each level the player reaches; after the last
// level Next goes to the main menu and the count stays.
TEST(TrafficProgress, NextOnEachEndPanelWalksTheUnlockCountUp) {
    TempDir data;
    for (int level = 0; level < levelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        TempDir files;
        const auto won = runTrackside(trafficRun(files, level, {"--autoplay"}));
        ASSERT_EQ(won.exitCode, 0) << won.output;
        const Outcome end = outcomeOf(won.output);
        ASSERT_GT(end.frame, 0) << won.output;
        // The panel the level ends with: the rate panel after level 1, the junction offer after 2 and 3.
        const char* panel = level == 1                 ? "RateUsPanel"
                            : level == 2 || level == 3 ? "UnlockThirdMPanel"
                                                       : "LevelSucces";
        std::ofstream(files.path() / "next.txt")
            << "@f" << end.frame + 180 << " tap-object \"Canvas/" << panel << "/Next\"\n";
        const auto next = runTrackside(
            trafficRun(data, level, {"--autoplay", "--script", (files.path() / "next.txt").string()}));
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(outcomeOf(next.output).line, end.line) << "the same seed plays the level the same way";
        const int unlocked = std::max(1, std::min(level + 1, 15));
        EXPECT_NE(
            stored(data, "LevelsUnlocked3").find("LevelsUnlocked3 = " + std::to_string(unlocked) + " (int)"),
            std::string::npos)
            << stored(data, "LevelsUnlocked3");
    }
}

}  // namespace
