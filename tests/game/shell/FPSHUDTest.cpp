/*
 * Feeds a frame-rate readout with frames of known length and checks its text and colour, what it
 * does without a label, and that paused time does not spoil the figure.
 */
#include "game/shell/FPSHUD.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

struct Rate {
    float fps;
    const char* shown;
    engine::Color color;
};

TEST(FPSHUD, ShowsTheAverageWithTwoDecimalsColouredByHealth) {
    const Rate rates[] = {
        {15, "15.00 FPS", {1, 0.92f, 0.016f, 1}},
        {8, "8.00 FPS", {1, 0, 0, 1}},
        {30, "30.00 FPS", {0, 1, 0, 1}},
    };
    for (const Rate& rate : rates) {
        engine::World world;
        auto& hud = world.create("Hud");
        auto& fps = hud.addComponent<game::FPSHUD>();
        fps.Textt = &hud.addComponent<engine::Text>();
        // Just over one second of frames, enough for an average to be shown: at 15 FPS that is 16
        // frames of 1/15 s, about 1.07 s.
        stepFrames(world, int(rate.fps) + 1, 1 / rate.fps);
        EXPECT_EQ(fps.Textt->text, rate.shown) << rate.fps;
        EXPECT_EQ(fps.Textt->color, rate.color) << rate.fps;
    }
}

TEST(FPSHUD, WithoutALabelWarnsAndSwitchesItselfOff) {
    engine::World world;
    auto& fps = world.create("Hud").addComponent<game::FPSHUD>();
    stepFrames(world, 2);
    EXPECT_FALSE(fps.enabled());
    const auto& lines = world.log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& l) {
        return l.level == engine::LogLevel::Warning &&
               l.text.ends_with("the frame-rate readout needs a text label");
    }));
}

TEST(FPSHUD, APauseLeavesTheReadoutFinite) {
    engine::World world;
    auto& hud = world.create("Hud");
    auto& fps = hud.addComponent<game::FPSHUD>();
    fps.Textt = &hud.addComponent<engine::Text>();
    // While the scale is 0 no scaled time passes, so an average divided by it would not be finite.
    // The 40 running frames afterwards must bring back exactly 60.
    world.time().setTimeScale(0);
    stepFrames(world, 60);
    world.time().setTimeScale(1);
    stepFrames(world, 40);
    EXPECT_EQ(fps.Textt->text, "60.00 FPS");
}

}  // namespace
