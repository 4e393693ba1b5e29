// Rewarded videos, consent and analytics through the trackside executable: the SDK stand-ins
// answering on their own threads at fixed times, so a recorded run replays to the same log.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunTrackside.h"

using testsupport::careerRun;
using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The value is read by a second process once the game's own has exited, so it is what was really
// stored. Output without a "coins = N (int)" line gives -1, which fails the lower bounds below
// instead of passing for an empty purse.
int storedCoins(const TempDir& data) {
    const std::string out = runTrackside({"--data-dir", data.str(), "--get", "coins"}).output;
    std::smatch m;
    static const std::regex line(R"(coins = (\d+) \(int\))");
    return std::regex_search(out, m, line) ? std::stoi(m.str(1)) : -1;
}

// The frame the bot sees level 0 end in, learnt once from a run of its own.
long long levelEnd() {
    // The static is filled on the first call and kept, so the bot's run is paid for once per test
    // process. A run without a completed level gives -1.
    static const long long frame = [] {
        TempDir data;
        const auto run = runTrackside(careerRun(data, 0, {"--autoplay"}));
        std::smatch m;
        static const std::regex outcome(R"(CareerBot: level 0 completed, [^\n]*, frame (\d+))");
        return std::regex_search(run.output, m, outcome) ? std::stoll(m.str(1)) : -1;
    }();
    return frame;
}

// Level 0 won by the bot; a second after its end the player asks for the reward panel's video,
// and the run goes on until the video has ended (6 s of waiting, 5 s of video).
struct RewardPanelRun {
    RewardPanelRun(const std::vector<std::string>& flags, const std::string& input = {}) {
        const long long end = levelEnd();
        std::vector<std::string> extra = {"--autoplay", "--record", (files.path() / "played.txt").string()};
        if (input.empty()) {
            // The temporary stream closes at the end of the statement, so the script is complete
            // before the executable reads it. With the level ending in frame 1000, the tap falls
            // in frame 1060 and the key press in frame 1780: 720 frames on, past the 660 that 11 s
            // of waiting and video take.
            std::ofstream(files.path() / "tap.txt")
                << "scene GamePlay\n@f" << end + 60 << " tap-object \"Canvas/LevelSucces/WatchVideo\"\n@f"
                << end + 60 + 12 * 60 << " key press Z\n";
            extra.insert(extra.end(), {"--script", (files.path() / "tap.txt").string()});
        } else {
            // The assignment replaces the whole list, so a replay has neither --autoplay nor
            // --record and the input alone drives it. It runs two frames past the script's last
            // entry: up to 1782 for a level that ended in frame 1000.
            extra = {"--replay", input, "--frames", std::to_string(end + 60 + 12 * 60 + 2)};
        }
        extra.insert(extra.end(), flags.begin(), flags.end());
        run = runTrackside(careerRun(data, 0, extra));
    }
    // The folders live as long as the struct, because the tests read the coins after the run and a
    // replay reads the recording of an earlier one.
    TempDir data, files;
    testsupport::RunResult run;
};

TEST(RewardedVideo, TheRewardPanelsVideoPaysTheMultipleAndTheRunReplaysExactly) {
    // An end of -1 would put the tap in frame 59, so the test stops here first.
    ASSERT_GT(levelEnd(), 0);
    RewardPanelRun played({});
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    for (const char* line :
         {"Qv >> Admob:rad:LoadRequest", "Qv >> Admob:rad:Loaded", "Qv >> Admob:rad:WillDisplay",
          "Rewarded ad granted a reward: 1 Reward", "Qv >> Admob:rad:Closed_H_Ecpm"})
        EXPECT_TRUE(has(played.run.output, line)) << line << "\n" << played.run.output;
    const int coins = storedCoins(played.data);
    // Two bonuses (300 to 508) when the panel opened, then 2X to 5X the level bonus (200 to 349).
    EXPECT_GE(coins, 300 + 2 * 200);
    // The bounds come to 700 and 2253 coins. The lower one lies above 508, the most the two
    // bonuses reach alone, so a video that paid nothing cannot pass.
    EXPECT_LE(coins, 508 + 5 * 349);

    RewardPanelRun replayed({}, (played.files.path() / "played.txt").string());
    ASSERT_EQ(replayed.run.exitCode, 0) << replayed.run.output;
    // The game's own lines: not the bot's outcome, nor how each run ended.
    const auto game = [](const std::string& output) {
        std::istringstream lines(output);
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("CareerBot:") && !line.starts_with("Application quit") &&
                !line.starts_with("Run summary:"))
                kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(game(replayed.run.output), game(played.run.output));
    EXPECT_TRUE(has(replayed.run.output, "Rewarded ad granted a reward: 1 Reward")) << replayed.run.output;
    EXPECT_EQ(storedCoins(replayed.data), coins);
}

TEST(RewardedVideo, AVideoClosedEarlyOrNotFoundPaysNothingMore) {
    struct Case {
        std::vector<std::string> flags;
        const char* line;
    };
    const Case cases[] = {
        {{"--video", "closed-early"}, "Qv >> Admob:rad:Closed_H_Ecpm"},
        {{"--ad-fill", "no"}, "Reward video Failed to Load. No Fill"},
    };
    // The closing line of the first case also appears when a video pays, so only the missing grant
    // line and the coins tell the two apart. Any multiple would add at least 400 to the bonuses'
    // 300 and break the upper bound.
    for (const Case& c : cases) {
        RewardPanelRun played(c.flags);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_TRUE(has(played.run.output, c.line)) << played.run.output;
        EXPECT_FALSE(has(played.run.output, "Rewarded ad granted a reward")) << played.run.output;
        const int coins = storedCoins(played.data);
        EXPECT_GE(coins, 300);
        EXPECT_LE(coins, 508);
    }
}

TEST(RewardedVideo, ConsentIsAskedForAtStartUpAndSettledAsTheFlagSays) {
    for (const bool required : {true, false}) {
        TempDir data;
        const auto run = runTrackside({"--headless", "--data-dir", data.str(), "--frames", "240",
                                       "--consent-required", required ? "yes" : "no"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(has(run.output, "OnShowForm run"), required) << run.output;
        EXPECT_EQ(has(run.output, " Consent Obtained ///"), required) << run.output;
        // The stored flag ends up as 1 in both cases; only the form and its log line depend on
        // --consent-required.
        EXPECT_TRUE(has(runTrackside({"--data-dir", data.str(), "--get", "GDPRConsentAd"}).output,
                        "GDPRConsentAd = 1 (int)"));
    }
}

TEST(RewardedVideo, AnalyticsEventsNeedTheSdkAndTheInternet) {
    struct Case {
        std::vector<std::string> flags;
        bool sent;
    };
    // The case without flags shows that the event is sent at all, so its absence in the other two
    // is down to their flags.
    const Case cases[] = {{{}, true}, {{"--analytics", "no"}, false}, {{"--offline"}, false}};
    for (const Case& c : cases) {
        TempDir data;
        std::vector<std::string> args = {"--headless", "--data-dir", data.str(), "--scene",
                                         "MainMenu",   "--frames",   "5"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const auto run = runTrackside(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(has(run.output, "Analytics: MM_open\n"), c.sent) << run.output;
        EXPECT_EQ(std::filesystem::exists(data.path() / "analytics.jsonl"), c.sent);
    }
}

}  // namespace
