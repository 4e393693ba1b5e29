// Screenshots drawn offscreen by the runner, with no display.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "support/RunTrackside.h"

using testsupport::runTrackside;
using testsupport::TempDir;

namespace {

// Pixels lie row by row from the top, three bytes each, so in a picture 1280 wide (640, 5) starts
// at byte (5 * 1280 + 640) * 3 = 21120. The caller keeps x and y in range, since at() does not
// check them.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::tuple<int, int, int> at(int x, int y) const {
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture load(const std::string& file) {
    Picture p;
    int channels = 0;
    // Asking for 3 channels makes the stride three bytes whatever the file holds; `channels` only
    // receives the file's own count. On failure the pointer is null and rgb stays empty.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (data)
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

TEST(Screenshot, TheCareerSceneAtFrame300ShowsTheTrainUnderTheSky) {
    TempDir data;
    const std::string file = (data / "career.png").string();
    const auto run =
        runTrackside({"--scene", "GamePlay", "--set", "SelectedTrain=1", "--set", "SelectedLevel=0",
                      "--screenshot", file, "--frames", "300", "--data-dir", data.str()});
    // Checked before the exit code, so that a machine without offscreen drawing skips the test
    // instead of failing it.
    if (run.output.find("no offscreen OpenGL") != std::string::npos)
        GTEST_SKIP() << "no EGL device to draw offscreen with";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture = load(file);
    // The size is asserted because the fixed coordinates below index straight into the pixels.
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < picture.height; y += 4)
        for (int x = 0; x < picture.width; x += 4) {
            const auto [r, g, b] = picture.at(x, y);
            // Dividing by 8 leaves 32 levels a channel, so nearly equal shades count once and a
            // blank frame gives a single colour.
            colours.insert({r / 8, g / 8, b / 8});
        }
    EXPECT_GT(colours.size(), 60u);
    // The sky is blue above; the orbit camera looks down at the player's train from behind and
    // above, its dark locomotive and coach roofs in the middle of the picture (under the door help).
    const auto [skyR, skyG, skyB] = picture.at(640, 5);
    EXPECT_GT(skyB, skyR);
    int trainPixels = 0;
    for (int y = 300; y < 500; ++y)
        for (int x = 540; x < 740; ++x) {
            const auto [r, g, b] = picture.at(x, y);
            // Dark means that even the brightest channel is below 100; 3000 is 7.5% of this 200 by
            // 200 window.
            if (std::max({r, g, b}) < 100) ++trainPixels;
        }
    EXPECT_GT(trainPixels, 3000);
}

// The over-limit picture of the screenshots: career level 2 at 73 under a limit of 60, taken while
// the limit board's flash is lit; then the same moment paused.
class DrivingHud : public testing::Test {
protected:
    // Frame 2290 of the over-limit script, with `extra` script lines after its own.
    Picture shot(const std::string& name, const std::string& extra = "") {
        std::ifstream in(std::filesystem::path(TRACKSIDE_SOURCE_DIR) /
                         "scripts/panels/GamePlayOverLimit.txt");
        std::ofstream(data / (name + ".txt")) << in.rdbuf() << extra;
        const std::string file = (data / (name + ".png")).string();
        const auto run = runTrackside({"--scene", "GamePlay", "--set", "SelectedTrain=1", "--set",
                                       "SelectedLevel=1", "--script", (data / (name + ".txt")).string(),
                                       "--screenshot", file, "--frames", "2290", "--data-dir", data.str()});
        if (run.output.find("no offscreen OpenGL") != std::string::npos) return {};
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return load(file);
    }
    // Pixels in the box (top-left origin) that pass the test.
    template <class Test>
    static int count(const Picture& p, int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto [r, g, b] = p.at(x, y);
                n += test(r, g, b);
            }
        return n;
    }
    static int brightest(const Picture& p, int x0, int y0, int x1, int y1) {
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto [r, g, b] = p.at(x, y);
                most = std::max(most, std::min({r, g, b}));
            }
        return most;
    }
    TempDir data;
};

TEST_F(DrivingHud, OverTheLimitTheSpeedIsRedAndTheLimitBoardLit) {
    const Picture hud = shot("over");
    if (hud.rgb.empty()) GTEST_SKIP() << "no EGL device to draw offscreen with";
    const auto red = [](int r, int g, int b) { return r > 200 && g < 120 && b < 120; };
    EXPECT_GT(count(hud, 480, 48, 640, 104, red), 100) << "the speed, 73, in red";
    EXPECT_GT(count(hud, 650, 50, 790, 125, red), 5000) << "the limit board";
}

// The level number sits on a dark plate whatever the sky behind, and the pause panel's shade dims
// it with the rest of the driving view.
TEST_F(DrivingHud, TheLevelNumberIsOnAPlateAndDimmedUnderPause) {
    const Picture driving = shot("driving");
    if (driving.rgb.empty()) GTEST_SKIP() << "no EGL device to draw offscreen with";
    const Picture paused = shot("paused", "@f2200 key press Escape\n");
    const auto dark = [](int r, int g, int b) { return std::max({r, g, b}) < 140; };
    EXPECT_GT(count(driving, 152, 10, 348, 50, dark), 196 * 40 / 2) << "mostly plate";
    EXPECT_GT(brightest(driving, 152, 10, 348, 50), 220) << "white text";
    EXPECT_LT(brightest(paused, 152, 10, 348, 50), 130) << "dimmed";
}

// A puzzle board is a portrait picture, and its tiles' art is drawn in one instanced call however
// many tiles there are: the smallest board and the largest take as many draw calls.
TEST(Screenshot, APuzzleBoardIsPortraitAndItsTilesDoNotAddDrawCalls) {
    std::vector<int> calls;
    for (const char* level : {"0", "5"}) {
        TempDir data;
        const std::string file = (data / "board.png").string();
        const auto run =
            runTrackside({"--scene", "PuzzleGameplay", "--level", level, "--consent-required", "no",
                          "--screenshot", file, "--frames", "60", "--data-dir", data.str()});
        if (run.output.find("no offscreen OpenGL") != std::string::npos)
            GTEST_SKIP() << "no EGL device to draw offscreen with";
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Picture picture = load(file);
        EXPECT_EQ(picture.width, 720);
        EXPECT_EQ(picture.height, 1280);
        const auto at = run.output.find("(720x1280, ");
        ASSERT_NE(at, std::string::npos) << run.output;
        calls.push_back(std::stoi(run.output.substr(at + 11)));
    }
    EXPECT_EQ(calls[0], calls[1]) << "the 4 x 5 board's many more tiles drew in more calls";
}

TEST(Screenshot, APathThatCannotBeWrittenIsReportedWithExit1) {
    TempDir data;
    const std::string file = (data / "missing" / "shot.png").string();
    const auto run = runTrackside({"--screenshot", file, "--data-dir", data.str()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot write the screenshot " + file), std::string::npos) << run.output;
}

}  // namespace
