// The junction levels played by the --autoplay bot through the trackside executable from a fresh
// data folder, each recorded and replayed without the bot to the same log and analytics; and Next
// on each level's end panel walking the stored unlock count up from the first level to the last;
// the failed panel's video playing the level again.

#include <gtest/gtest.h>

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

std::vector<std::string> junctionRun(const TempDir& data, int level, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data-dir", data.str(),           "--scene",
                                  "Junction",   "--level",    std::to_string(level)};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    std::string line;
    long long frame = -1;
    std::size_t at = std::string::npos;  // where the line starts in the output
};

Outcome outcomeOf(const std::string& output) {
    static const std::regex pattern(
        R"(JunctionBot: level (\d+) (completed|failed), trains (\d+)/(\d+), game time [0-9.]+ s, frame (\d+))");
    std::smatch m;
    if (!std::regex_search(output, m, pattern)) return {};
    return {m.str(0), std::stoll(m.str(5)), std::size_t(m.position(0))};
}

class JunctionLevels : public ::testing::TestWithParam<int> {};

TEST_P(JunctionLevels, TheBotWinsFromAFreshDataFolderAndItsRecordingReplaysToTheSameEnd) {
    const int level = GetParam();
    const std::string n = std::to_string(level);
    TempDir files, played, replayed;
    const std::string recording = (files.path() / "session.txt").string();

    const auto bot = runTrackside(junctionRun(played, level, {"--autoplay", "--record", recording}));
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    const Outcome won = outcomeOf(bot.output);
    ASSERT_GT(won.frame, 0) << bot.output;
    static const std::regex wonLine(R"(JunctionBot: level (\d+) completed, trains (\d+)/(\d+),.*)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(won.line, m, wonLine)) << won.line;
    EXPECT_EQ(m.str(1), n);
    EXPECT_EQ(m.str(2), m.str(3)) << "every train the level asks for was brought out";
    EXPECT_EQ(bot.output.find("Level fail on Touch"), std::string::npos) << bot.output;
    const std::string gameLog = bot.output.substr(0, won.at);
    ASSERT_NE(gameLog.find("Analytics: JuntioncMode_" + n + "_Start\n"), std::string::npos) << gameLog;
    ASSERT_NE(gameLog.find("Analytics: JuntioncMode_" + n + "_Completed\n"), std::string::npos) << gameLog;

    // The recording alone plays the level to the same end.
    const auto replay = runTrackside(
        junctionRun(replayed, level, {"--replay", recording, "--frames", std::to_string(won.frame)}));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.output.substr(0, gameLog.size()), gameLog) << replay.output;
    EXPECT_EQ(replay.output.find("JunctionBot:"), std::string::npos) << "the bot played in the replay";
    const std::string events = readFile(played.path() / "analytics.jsonl");
    EXPECT_NE(events.find("\"JuntioncMode_" + n + "_Completed\""), std::string::npos) << events;
    EXPECT_EQ(readFile(replayed.path() / "analytics.jsonl"), events);
}

INSTANTIATE_TEST_SUITE_P(Levels, JunctionLevels, ::testing::Range(0, levelCount));

std::string stored(const TempDir& data, const std::string& key) {
    return runTrackside({"--data-dir", data.str(), "--get", key}).output;
}

TEST(JunctionNext, NextOnEachLevelsEndPanelWalksTheUnlockCountUpToTheLast) {
    TempDir data;
    for (int level = 0; level < levelCount; ++level) {
        // The second level ends on the rating panel, the others on the completed panel.
        const std::string next = level == 1 ? "Canvas/RateUs/Next" : "Canvas/LevelCompleted/Next";
        const auto first = runTrackside(junctionRun(data, level, {"--autoplay"}));
        const Outcome won = outcomeOf(first.output);
        ASSERT_GT(won.frame, 0) << first.output;
        // The same level again with a player pressing Next a second after the panel showed.
        const std::filesystem::path script = data.path() / ("next" + std::to_string(level) + ".txt");
        std::ofstream(script) << "@f" << won.frame + 60 << " tap-object \"" << next << "\"\n";
        const auto run = runTrackside(junctionRun(data, level, {"--autoplay", "--script", script.string()}));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(outcomeOf(run.output).line, won.line) << "the same seed plays the level the same way";
        // Level 15 is the last: its Next goes back to the menu and stores nothing.
        const int count = std::min(level + 1, levelCount - 1);
        EXPECT_NE(stored(data, "LevelsUnlockedJunction")
                      .find("LevelsUnlockedJunction = " + std::to_string(count) + " (int)"),
                  std::string::npos)
            << "after level " << level;
    }
}

TEST(JunctionNext, NextAfterAReplayedLevelKeepsTheCountThePlayerHadReached) {
    TempDir data;
    const auto first =
        runTrackside(junctionRun(data, 3, {"--autoplay", "--set", "LevelsUnlockedJunction=9"}));
    const Outcome won = outcomeOf(first.output);
    ASSERT_GT(won.frame, 0) << first.output;
    std::ofstream(data.path() / "next.txt")
        << "@f" << won.frame + 60 << " tap-object \"Canvas/LevelCompleted/Next\"\n";
    const auto run =
        runTrackside(junctionRun(data, 3, {"--autoplay", "--script", (data.path() / "next.txt").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(stored(data, "LevelsUnlockedJunction").find("LevelsUnlockedJunction = 9 (int)"),
              std::string::npos);
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Level 8 left alone loses: its trains meet. A second and a half after the failed panel shows
// (its entrance over) the player taps its video; the run lasts the 6 s wait, the video and the
// loading panel after it.
struct FailedPanelVideo {
    static constexpr int level = 8;
    explicit FailedPanelVideo(const std::string& fill) {
        const std::string failed = "Analytics: JuntioncMode_" + std::to_string(level) + "_Failed";
        const auto alone = runTrackside(junctionRun(data, level, {"--frames", "9000", "--until", failed}));
        std::smatch m;
        static const std::regex summary(R"(Run summary: scene Junction, (\d+) frames)");
        if (!std::regex_search(alone.output, m, summary) || alone.exitCode != 0) return;
        failedAt = std::stoll(m.str(1));
        const std::filesystem::path script = data.path() / "video.txt";
        std::ofstream(script) << "@f" << failedAt + 90 << " tap-object \"Canvas/LevelFailed/RestartVideo\"\n";
        run = runTrackside(junctionRun(data, level,
                                       {"--ad-fill", fill, "--script", script.string(), "--frames",
                                        std::to_string(failedAt + 90 + 20 * 60)}));
    }
    TempDir data;
    long long failedAt = -1;
    testsupport::RunResult run;
};

TEST(JunctionFailedPanel, ItsVideoPlaysTheLevelAgainThroughTheAdService) {
    FailedPanelVideo played("yes");
    ASSERT_GT(played.failedAt, 0) << "level 8 no longer fails on its own";
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    const std::string& out = played.run.output;
    for (const char* line : {"Qv >> Admob:rad:LoadRequest", "Qv >> Admob:rad:WillDisplay",
                             "Rewarded ad granted a reward: 1 Reward"})
        EXPECT_TRUE(out.find(line) != std::string::npos) << line << "\n" << out;
    // The level loads again on the same index, after the reward.
    EXPECT_EQ(countOf(out, "Analytics: JuntioncMode_8_Start\n"), 2u) << out;
    EXPECT_GT(out.rfind("Analytics: JuntioncMode_8_Start\n"), out.find("Rewarded ad granted a reward"))
        << out;
}

TEST(JunctionFailedPanel, WithoutAVideoTheLevelStaysOnItsFailedPanel) {
    FailedPanelVideo played("no");
    ASSERT_GT(played.failedAt, 0) << "level 8 no longer fails on its own";
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.run.output.find("Rewarded ad granted a reward"), std::string::npos) << played.run.output;
    EXPECT_EQ(countOf(played.run.output, "Analytics: JuntioncMode_8_Start\n"), 1u) << played.run.output;
}

}  // namespace
