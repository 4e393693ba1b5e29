// The career levels played by the --autoplay bot through the trackside executable, and the
// progress the end panel's Next button stores afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

struct CareerLevel {
    int level;
    // The button that goes on from the panel this level ends with: the success panel, the rate
    // panel after level 1, the traffic offer after levels 2 and 3.
    const char* next;
};

std::vector<std::string> autoplay(const TempDir& data, int level, std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), "--autoplay");
    return testsupport::careerRun(data, level, extra);
}

std::string stored(const TempDir& data, const std::string& key) {
    return runTrackside({"--data-dir", data.str(), "--get", key}).output;
}

// The outcome line and the frame it names.
struct Outcome {
    std::string line;
    long long frame = -1;
};

Outcome outcomeOf(const std::string& output) {
    static const std::regex pattern(
        R"(CareerBot: level \d+ (completed|failed), XP -?\d+, game time [0-9.]+ s, frame (\d+))");
    std::smatch m;
    if (!std::regex_search(output, m, pattern)) return {};
    return {m.str(0), std::stoll(m.str(2))};
}

class CareerLevels : public ::testing::TestWithParam<CareerLevel> {};

TEST_P(CareerLevels, TheBotCompletesTheLevelAndNextStoresTheProgress) {
    const CareerLevel c = GetParam();
    const std::string level = std::to_string(c.level);

    TempDir fresh;
    const auto run = runTrackside(autoplay(fresh, c.level));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Outcome won = outcomeOf(run.output);
    ASSERT_GT(won.frame, 0) << run.output;
    EXPECT_EQ(won.line.rfind("CareerBot: level " + level + " completed, XP ", 0), 0u) << won.line;

    // The same run again, with a player pressing Next on the end panel a second after the end.
    TempDir data;
    std::ofstream(data.path() / "next.txt")
        << "@f" << won.frame + 60 << " tap-object \"Canvas/" << c.next << "/Next\"\n";
    const auto next =
        runTrackside(autoplay(data, c.level,
                              {"--set", "LevelsUnlocked=" + std::to_string(c.level + 1), "--set", "coins=250",
                               "--script", (data.path() / "next.txt").string()}));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(outcomeOf(next.output).line, won.line) << "the same seed plays the level the same way";
    // After the last level the career starts over, with every level open.
    const int selected = c.level + 1 > 9 ? 0 : c.level + 1;
    const int unlocked = std::min(c.level + 2, 9);
    EXPECT_NE(stored(data, "SelectedLevel").find("SelectedLevel = " + std::to_string(selected) + " (int)"),
              std::string::npos);
    EXPECT_NE(stored(data, "LevelsUnlocked").find("LevelsUnlocked = " + std::to_string(unlocked) + " (int)"),
              std::string::npos);
    // Next adds 100; the success panel's reward panel paid its two bonuses (300 to 508) as it opened.
    static const std::regex coinsLine(R"(coins = (\d+) \(int\))");
    std::smatch m;
    const std::string coins = stored(data, "coins");
    ASSERT_TRUE(std::regex_search(coins, m, coinsLine)) << coins;
    const int paid = std::stoi(m.str(1)) - 350;
    if (std::string(c.next) == "LevelSucces") {
        EXPECT_GE(paid, 300);
        EXPECT_LE(paid, 508);
    } else {
        EXPECT_EQ(paid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerLevels,
                         ::testing::Values(CareerLevel{0, "LevelSucces"}, CareerLevel{1, "RateUsPanel"},
                                           CareerLevel{2, "UnlockSecMPanel"},
                                           CareerLevel{3, "UnlockSecMPanel"}, CareerLevel{4, "LevelSucces"},
                                           CareerLevel{5, "LevelSucces"}, CareerLevel{6, "LevelSucces"},
                                           CareerLevel{7, "LevelSucces"}, CareerLevel{8, "LevelSucces"},
                                           CareerLevel{9, "LevelSucces"}));

// A damaged or partial save: each stored value without an entry falls back on its own, reported
// once, and the level played is the one the bot's outcome names.
TEST(CareerLevelsBadInput, EachStoredValueWithoutAnEntryFallsBackOnItsOwn) {
    struct Case {
        std::vector<std::string> sets;
        const char* error;
        int played;
    };
    const Case cases[] = {
        {{"SelectedTrain=1", "SelectedLevel=12"},
         "stored level 12 has no entry (levels 0..9); playing level 0",
         0},
        // A fresh profile has chosen no train yet.
        {{"SelectedLevel=2"}, "stored train 0 has no entry (trains 1..5); playing train 1", 2},
    };
    for (const Case& c : cases) {
        TempDir data;
        std::vector<std::string> args{"--headless", "--data-dir", data.str(),
                                      "--scene",    "GamePlay",   "--autoplay"};
        for (const auto& set : c.sets) args.insert(args.end(), {"--set", set});
        const auto run = runTrackside(args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(std::string(c.error) + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(outcomeOf(run.output)
                      .line.rfind("CareerBot: level " + std::to_string(c.played) + " completed", 0),
                  0u)
            << run.output;
        EXPECT_NE(run.output.find("Analytics: M1_LS" + std::to_string(c.played) + "_Success"),
                  std::string::npos);
    }
}

}  // namespace
