// A new player's way from the privacy notice into a career level through the trackside executable,
// from a fresh data directory: scripted, and played by the --autoplay bots.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// GameManager logs the level's start event as GamePlay loads.
const char* const gamePlayLoaded = "Analytics: M1_LS0_Start";

// Frames leave each screen time to come up: the notice shows after the logo, the profile after
// the title picture, and the menu after its loading bar.
const char* const newPlayerScript =
    "scene Splash\n"
    "@f420  tap-object \"Canvas/PrivacyNotice/AGREE\"\n"
    "@f1170 tap-object \"Canvas/Profile/AvatarSelection/NameField\"\n"
    "@f1180 type \"Anna\"\n"
    "@f1185 key press Backspace\n"
    "@f1200 tap-object \"Canvas/Profile/AvatarSelection/ACCEPT\"\n"
    "scene MainMenu\n"
    "@f1700 tap-object \"Canvas/MainMenuCanvas/Play\"\n"
    "@f1760 tap-object \"Canvas/TrainShop/Select\"\n"
    "@f1820 tap-object \"Canvas/ModeSelection/CAREER\"\n"
    "@f1880 tap-object \"Canvas/LevelSelectionDay/Level0\"\n"
    "@f1940 tap-object \"Canvas/LevelSelectionDay/PLAY\"\n";

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What the new player's choices left in the store: the first train, level 0, and the 100 coins
// the first acceptance gives, and what the first level's reward panel paid once it was won (300 to
// 508).
void expectNewPlayerStored(const TempDir& data, bool won = false) {
    for (const char* expected : {"SelectedTrain = 1 (int)", "SelectedLevel = 0 (int)"}) {
        const std::string key = std::string(expected).substr(0, std::string(expected).find(' '));
        EXPECT_TRUE(has(runTrackside({"--data-dir", data.str(), "--get", key}).output, expected)) << expected;
    }
    const std::string coins = runTrackside({"--data-dir", data.str(), "--get", "coins"}).output;
    const std::string prefix = "coins = ";
    ASSERT_EQ(coins.rfind(prefix, 0), 0u) << coins;
    const int wallet = std::stoi(coins.substr(prefix.size()));
    if (won) {
        EXPECT_GE(wallet, 400);
        EXPECT_LE(wallet, 608);
    } else {
        EXPECT_EQ(wallet, 100);
    }
}

TEST(NewPlayer, AScriptFromThePrivacyNoticeArrivesInGamePlayWithTrainAndLevelStored) {
    TempDir data, files;
    const auto script = files.path() / "new-player.txt";
    std::ofstream(script) << newPlayerScript;

    const auto run = runTrackside(
        {"--headless", "--data-dir", data.str(), "--script", script.string(), "--until", gamePlayLoaded});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, std::string(gamePlayLoaded) + "\n")) << run.output;
    EXPECT_TRUE(has(run.output, "Run summary: scene GamePlay, ")) << run.output;
    expectNewPlayerStored(data);
    EXPECT_TRUE(has(runTrackside({"--data-dir", data.str(), "--get", "AvatarName"}).output,
                    "AvatarName = \"Ann\" (string)"))
        << "the name typed into the profile's field";
}

TEST(NewPlayer, ATypedNameIsRecordedAndReplayedToTheSameStoredName) {
    TempDir played, replayed, files;
    const auto script = files.path() / "name.txt";
    const auto recording = files.path() / "recording.txt";
    std::ofstream(script) << "scene Splash\n"
                             "@f420  tap-object \"Canvas/PrivacyNotice/AGREE\"\n"
                             "@f1170 tap-object \"Canvas/Profile/AvatarSelection/NameField\"\n"
                             "@f1180 type \"Zo\\\"e \\\\ Rx\"\n"
                             "@f1185 key press Backspace\n"
                             "@f1200 tap-object \"Canvas/Profile/AvatarSelection/ACCEPT\"\n";
    const char* const name = "AvatarName = \"Zo\"e \\ R\" (string)";

    auto run = runTrackside({"--headless", "--data-dir", played.str(), "--script", script.string(),
                             "--record", recording.string(), "--frames", "1260"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(runTrackside({"--data-dir", played.str(), "--get", "AvatarName"}).output, name));

    run = runTrackside(
        {"--headless", "--data-dir", replayed.str(), "--replay", recording.string(), "--frames", "1260"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(runTrackside({"--data-dir", replayed.str(), "--get", "AvatarName"}).output, name));
}

TEST(NewPlayer, AutoplayFromThePrivacyNoticeWinsTheFirstCareerLevel) {
    TempDir data;
    const auto run = runTrackside({"--headless", "--data-dir", data.str(), "--autoplay"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, std::string(gamePlayLoaded) + "\n")) << run.output;
    EXPECT_TRUE(has(run.output, "CareerBot: level 0 completed, XP ")) << run.output;
    EXPECT_TRUE(has(run.output, "Run summary: scene GamePlay, ")) << run.output;
    EXPECT_TRUE(run.output.ends_with(" frames, completed\n")) << run.output;
    EXPECT_FALSE(has(run.output, "ShellBot: ")) << run.output;
    expectNewPlayerStored(data, true);
}

}  // namespace
