// A career level played by the --autoplay bot and recorded, then replayed without the bot: the
// recording alone must drive the level to the same end, with the same log and analytics events.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::careerRun;
using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CareerReplay : public ::testing::TestWithParam<int> {};

TEST_P(CareerReplay, TheRecordingOfABotRunReplaysToTheSameEnd) {
    const int level = GetParam();
    TempDir files, played, replayed;
    const std::string recording = (files.path() / "session.txt").string();

    const auto bot = runTrackside(careerRun(played, level, {"--autoplay", "--record", recording}));
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    // The bot reports the frame it saw the end in; everything before its line is the game's own log.
    static const std::regex outcome(R"(\nCareerBot: level (\d+) completed, [^\n]*, frame (\d+)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bot.output, m, outcome)) << bot.output;
    EXPECT_EQ(m.str(1), std::to_string(level));
    const std::string gameLog = bot.output.substr(0, std::size_t(m.position(0)) + 1);
    ASSERT_NE(gameLog.find("Analytics: M1_LS" + std::to_string(level) + "_Success\n"), std::string::npos)
        << gameLog;

    const auto replay =
        runTrackside(careerRun(replayed, level, {"--replay", recording, "--frames", m.str(2)}));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.output.substr(0, gameLog.size()), gameLog) << replay.output;
    EXPECT_EQ(replay.output.find("CareerBot:"), std::string::npos) << "the bot played in the replay";
    // The events carry the game time they were sent at: the level ended at the same moment.
    const std::string events = readFile(played.path() / "analytics.jsonl");
    EXPECT_NE(events.find("\"M1_LS" + std::to_string(level) + "_Success\""), std::string::npos) << events;
    EXPECT_EQ(readFile(replayed.path() / "analytics.jsonl"), events);
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerReplay, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

}  // namespace
