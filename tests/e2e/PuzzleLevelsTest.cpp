// Every puzzle level object played by the --autoplay bot from a fresh data folder, recorded, then
// replayed without the bot: the recording alone must finish the level the same way and store the
// same stars.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

std::vector<std::string> puzzleRun(const TempDir& data, int level, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--headless",          "--scene",    "PuzzleGameplay",    "--level",
                                  std::to_string(level), "--data-dir", data.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string stored(const TempDir& data, const std::string& key) {
    return runTrackside({"--data-dir", data.path().string(), "--get", key}).output;
}

class PuzzleLevels : public ::testing::TestWithParam<int> {};

TEST_P(PuzzleLevels, TheBotFinishesTheLevelWithAllStarsAndItsRecordingReplays) {
    const int level = GetParam();
    TempDir files, played, replayed;
    const std::string recording = (files.path() / "session.txt").string();

    const auto bot = runTrackside(puzzleRun(played, level, {"--autoplay", "--record", recording}));
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    static const std::regex outcome(
        R"(PuzzleBot: Level(\d) completed, 3 stars, (\d+) moves \(fewest (\d+)\), frame (\d+)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bot.output, m, outcome)) << bot.output;
    EXPECT_EQ(m.str(1), std::to_string(level));
    EXPECT_EQ(m.str(2), m.str(3)) << "the bot plays the solver's fewest moves";
    const std::string gameLog = bot.output.substr(0, std::size_t(m.position(0)));
    // Entered straight into the board: pack 0, level 0 of it.
    EXPECT_EQ(stored(played, "LP0_level-0stars"), "LP0_level-0stars = 3 (int)\n");
    EXPECT_EQ(stored(played, "LP0_level-1"), "LP0_level-1 = 1 (int)\n");

    const auto replay =
        runTrackside(puzzleRun(replayed, level, {"--replay", recording, "--frames", m.str(4)}));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.output.substr(0, gameLog.size()), gameLog) << replay.output;
    EXPECT_EQ(replay.output.find("PuzzleBot:"), std::string::npos) << "the bot played in the replay";
    EXPECT_EQ(stored(replayed, "LP0_level-0stars"), "LP0_level-0stars = 3 (int)\n");
}

INSTANTIATE_TEST_SUITE_P(Levels, PuzzleLevels, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8));

// From the level grid the main menu's puzzle entry opens, on a fresh data folder, the bot taps back
// to the pack grid, opens the first pack and its first level and finishes it; the recording of
// those taps and drags does the same without it.
TEST(PuzzleMenus, FromTheLevelGridTheBotTapsThroughThePackGridIntoALevelAndFinishesIt) {
    TempDir files, played, replayed;
    const std::string recording = (files.path() / "session.txt").string();
    const auto menus = [](const TempDir& data) {
        return std::vector<std::string>{"--headless", "--scene", "SelectLevel", "--data-dir",
                                        data.path().string()};
    };
    auto args = menus(played);
    args.insert(args.end(), {"--autoplay", "--record", recording});
    const auto bot = runTrackside(args);
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    static const std::regex outcome(
        R"(PuzzleBot: Level0 completed, 3 stars, \d+ moves \(fewest \d+\), frame (\d+)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bot.output, m, outcome)) << bot.output;
    const auto keptAfter = [](const TempDir& data) {
        return stored(data, "LP_level_pack_1stars") + stored(data, "LP1_level-1stars") +
               stored(data, "LP1_level-2");
    };
    const std::string kept = keptAfter(played);
    EXPECT_EQ(kept, "LP_level_pack_1stars = 3 (int)\nLP1_level-1stars = 3 (int)\nLP1_level-2 = 1 (int)\n");

    args = menus(replayed);
    args.insert(args.end(), {"--replay", recording, "--frames", m.str(1)});
    const auto replay = runTrackside(args);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.output.find("PuzzleBot:"), std::string::npos) << "the bot played in the replay";
    EXPECT_EQ(keptAfter(replayed), kept);
}

TEST(PuzzleRunner, LevelIsCheckedAgainstTheScene) {
    TempDir data;
    const auto tooHigh = runTrackside(puzzleRun(data, 9, {"--frames", "1"}));
    EXPECT_EQ(tooHigh.exitCode, 2);
    EXPECT_NE(tooHigh.output.find("--level 9: PuzzleGameplay has levels 0 to 8"), std::string::npos)
        << tooHigh.output;
    const auto noLevels = runTrackside({"--headless", "--scene", "SelectLevel", "--level", "1", "--frames",
                                        "1", "--data-dir", data.path().string()});
    EXPECT_EQ(noLevels.exitCode, 2);
    EXPECT_NE(noLevels.output.find("--level works with --scene PuzzleGameplay or --scene GamePlay"),
              std::string::npos);
}

}  // namespace
