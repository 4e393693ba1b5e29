// Career level 9's computer train through the trackside executable: the one matching the player's
// train is the one that runs, and a driver who runs the red signal in front of it crashes into it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunTrackside.h"

using testsupport::careerRun;
using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(HazardLevels, OnlyTheComputerTrainOfThePlayersTrainRunsAndTheBotWaitsForIt) {
    TempDir data;
    const auto run = runTrackside(careerRun(data, 9, {"--set", "SelectedTrain=3", "--autoplay"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("CareerBot: level 9 completed"), std::string::npos) << run.output;
    EXPECT_EQ(countOf(run.output, "all cars "), 1u) << "one computer train of five started";
    EXPECT_EQ(run.output.find("\nColl"), std::string::npos) << "the bot waited at the red signal";
}

TEST(HazardLevels, ADriverWhoRunsTheRedSignalHitsTheComputerTrain) {
    TempDir data;
    // Doors opened and closed with their key whenever offered, overlays tapped away, then full
    // throttle from the moment the controls are handed over, whatever the signals say.
    std::ofstream script(data.path() / "reckless.txt");
    for (int frame = 60; frame < 2400; frame += 90) {
        script << "@f" << frame << " key press O\n";
        if (frame == 1680) script << "@f1700 key down W\n";
        script << "@f" << frame + 45 << " tap 420 470\n";
    }
    script.close();
    const auto run = runTrackside(
        careerRun(data, 9, {"--script", (data.path() / "reckless.txt").string(), "--frames", "4000"}));
    EXPECT_NE(run.output.find("\nCollAI"), std::string::npos) << run.output;
}

}  // namespace
