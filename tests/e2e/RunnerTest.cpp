// The trackside executable run as a player, a script or CI would run it.

#include <gtest/gtest.h>

#include <fstream>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

TEST(Runner, HeadlessRunOfTheFirstSceneEndsCleanly) {
    TempDir data;
    const auto run = runTrackside({"--headless", "--frames", "120", "--data-dir", data.str()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(Runner, AutoplayWithoutAnOutcomeWithinTheFramesFails) {
    TempDir data;
    const auto run = runTrackside({"--headless", "--scene", "GamePlay", "--autoplay", "--frames", "30", "--data-dir",
                                   data.str(), "--set", "SelectedTrain=1", "--set", "SelectedLevel=0"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("trackside: the bot reached no outcome within 30 frames"), std::string::npos)
        << run.output;
}

TEST(Runner, ShippedContentPassesTheCheck) {
    const auto run = runTrackside({"--check-content"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(Runner, BrokenContentFailsTheCheckNamingFileAndPath) {
    TempDir content;
    std::filesystem::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "build.json") << R"({ "scenes": ["Only"] })";
    std::ofstream(content.path() / "scenes/Only.json") << R"({ "objects": [ { "name": "A", "layer": "x" } ] })";
    const auto run = runTrackside({"--check-content", "--content", content.str()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("scenes/Only.json: $.objects[0].layer: expected an integer layer 0..31"),
              std::string::npos)
        << run.output;
}

TEST(Runner, BadArgumentsPrintUsageAndExitTwo) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--warp"},
                                                 {"--frames", "-1"},
                                                 {"--seed", "abc"},
                                                 {"--headless", "--scene", "Nowhere", "--frames", "1"}}) {
        TempDir data;
        auto withData = args;
        withData.insert(withData.end(), {"--data-dir", data.str()});
        const auto run = runTrackside(withData);
        EXPECT_EQ(run.exitCode, 2) << args[0] << "\n" << run.output;
    }
}

TEST(Runner, SetStoresTypedValuesThatGetReadsBack) {
    TempDir data;
    const auto set = runTrackside({"--data-dir", data.str(), "--set", "coins=100", "--set", "Music=0.5",
                                   "--set", "Skybox=Day", "--get", "coins"});
    EXPECT_EQ(set.exitCode, 0);
    EXPECT_NE(set.output.find("coins = 100 (int)"), std::string::npos) << set.output;
    const std::pair<const char*, const char*> expected[] = {
        {"Music", "Music = 0.5 (float)"}, {"Skybox", "Skybox = \"Day\" (string)"}, {"PP", "PP: missing"}};
    for (const auto& [key, line] : expected) {
        const auto get = runTrackside({"--data-dir", data.str(), "--get", key});
        EXPECT_NE(get.output.find(line), std::string::npos) << get.output;
        EXPECT_EQ(get.exitCode, std::string(line).find("missing") == std::string::npos ? 0 : 1);
    }
}

TEST(Runner, ACorruptSettingsFileIsMovedAsideAndTheGameStarts) {
    TempDir data;
    std::ofstream(data.path() / "settings.sqlite") << "this is not a database, it is a sandwich";
    const auto run = runTrackside({"--data-dir", data.str(), "--headless", "--frames", "10"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        movedAside += entry.path().filename().string().rfind("settings.sqlite.corrupt-", 0) == 0;
    EXPECT_EQ(movedAside, 1) << run.output;
}

TEST(Runner, AnUnwritableDataDirectoryIsReportedAtStart) {
    TempDir data;
    std::ofstream(data.path() / "file") << "x";
    const auto run = runTrackside({"--data-dir", (data.path() / "file" / "sub").string(), "--headless", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("file/sub"), std::string::npos) << run.output;
}
