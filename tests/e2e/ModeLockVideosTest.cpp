// The mode locks of the mode selection panel through the trackside executable: a player taps a
// cover's video button, the SDK stand-in plays the video, and the third one watched opens the mode
// for good, so a later start of the game shows the mode open.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// After the consent form of a first start, which the stand-in answers after 1.5 s.
const char* const toModes =
    "scene MainMenu\n"
    "@f150 tap-object \"Canvas/MainMenuCanvas/Play\"\n"
    "@f180 tap-object \"Canvas/TrainShop/Select\"\n";
constexpr int onModes = 230;

// A video takes 6 s of waiting, 5 s of video and the 2 s its thanks stay up before it counts.
constexpr int videoFrames = 14 * 60;

// The stored integer `key` of a data folder, or -1 when it was never stored.
int storedInt(const TempDir& data, const std::string& key) {
    const std::string out = runTrackside({"--data-dir", data.str(), "--get", key}).output;
    std::smatch m;
    const std::regex line(key + R"( = (-?\d+) \(int\))");
    return std::regex_search(out, m, line) ? std::stoi(m.str(1)) : -1;
}

// A run from the main menu to the mode selection, then `taps` (frame, object) and the frames to
// play after the last of them.
testsupport::RunResult playModes(const TempDir& data, const std::vector<std::pair<int, std::string>>& taps,
                                 const std::vector<std::string>& flags = {}) {
    TempDir files;
    std::string script = toModes;
    int last = onModes;
    for (const auto& [frame, object] : taps) {
        script += "@f" + std::to_string(frame) + " tap-object \"Canvas/ModeSelection/" + object + "\"\n";
        last = frame;
    }
    std::ofstream(files.path() / "taps.txt") << script;
    std::vector<std::string> args = {"--headless",
                                     "--scene",
                                     "MainMenu",
                                     "--data-dir",
                                     data.str(),
                                     "--seed",
                                     "0",
                                     "--script",
                                     (files.path() / "taps.txt").string(),
                                     "--frames",
                                     std::to_string(last + videoFrames)};
    args.insert(args.end(), flags.begin(), flags.end());
    return runTrackside(args);
}

// The cover's button three times, each after the thanks of the video before it were closed.
std::vector<std::pair<int, std::string>> threeVideos(const std::string& mode) {
    std::vector<std::pair<int, std::string>> taps;
    for (int video = 0; video < 3; ++video) {
        const int at = onModes + video * (videoFrames + 30);
        if (video > 0) taps.emplace_back(at - 20, "VideoThanks/OK");
        taps.emplace_back(at, mode + "/Lock/WatchVideo");
    }
    return taps;
}

TEST(ModeLockVideos, ThreeWatchedVideosOpenTheModeForTheNextStartToo) {
    TempDir data;
    const auto watched = playModes(data, threeVideos("TRAFFIC"), {"--video", "watched"});
    ASSERT_EQ(watched.exitCode, 0) << watched.output;
    EXPECT_EQ(storedInt(data, "VideoCTraffic"), 3) << watched.output;
    EXPECT_EQ(storedInt(data, "ModeTraffic"), 1);
    EXPECT_EQ(storedInt(data, "VideoCJunction"), -1) << "the other mode's cover counted nothing";
    EXPECT_EQ(storedInt(data, "ModeJunction"), -1);

    // The game started again: the TRAFFIC tile takes the tap and opens its levels.
    const auto again = playModes(data, {{onModes, "TRAFFIC/Label"}});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("Notice: Finish"), std::string::npos) << again.output;
    EXPECT_EQ(storedInt(data, "LevelsUnlocked3"), 1) << "the traffic levels were shown";
}

TEST(ModeLockVideos, AVideoClosedEarlyCountsNothingAndTheModeStaysShut) {
    TempDir data;
    const auto closed =
        playModes(data, {{onModes, "JUNCTION/Lock/WatchVideo"}, {onModes + videoFrames, "JUNCTION/Label"}},
                  {"--video", "closed-early"});
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_NE(closed.output.find("Qv >> Admob:rad:Closed_H_Ecpm"), std::string::npos) << closed.output;
    EXPECT_EQ(storedInt(data, "VideoCJunction"), -1);
    EXPECT_EQ(storedInt(data, "ModeJunction"), -1);
    EXPECT_NE(closed.output.find("Notice: Finish traffic level 3 or watch 3 videos to unlock JUNCTION"),
              std::string::npos)
        << "the cover still takes the tap";
}

}  // namespace
