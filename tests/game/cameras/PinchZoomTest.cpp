#include "game/cameras/PinchZoom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPad.h"
#include "game/cameras/OrbitCamera.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec2;

class Pinch : public testing::Test {
protected:
    Pinch() {
        engine::GameObject& cameraObject = world.create("OrbitCamera");
        orbit = &cameraObject.addComponent<game::OrbitCamera>();
        pad = &world.create("Touchpad").addComponent<engine::TouchPad>();
        zoom = &world.create("PinchZoom").addComponent<game::PinchZoom>();
        zoom->count = 2;
        zoom->TouchPad = pad;
        frames(1);
    }
    ~Pinch() override { game::OrbitCamera::instance = nullptr; }

    void frames(int n) { testsupport::stepFrames(world, n); }
    // Two fingers down, `apart` pixels from each other across the screen's middle.
    void down(float apart) {
        input.beginTouch(0, {640 - apart / 2, 360});
        input.beginTouch(1, {640 + apart / 2, 360});
        frames(1);
    }
    void spreadTo(float apart) {
        input.moveTouch(0, {640 - apart / 2, 360});
        input.moveTouch(1, {640 + apart / 2, 360});
        frames(1);
    }

    engine::World world;
    engine::Input& input = engine::Input::install(world);
    game::OrbitCamera* orbit = nullptr;
    engine::TouchPad* pad = nullptr;
    game::PinchZoom* zoom = nullptr;
};

TEST_F(Pinch, ChangesTheDistanceByAtMostPointEightAFrameSpreadingBringsItCloser) {
    orbit->distance = 10;
    down(200);
    spreadTo(200.5f);
    EXPECT_NEAR(orbit->distance, 9.5f, 1e-3f);
    spreadTo(300);
    EXPECT_NEAR(orbit->distance, 8.7f, 1e-3f);
    spreadTo(100);
    EXPECT_NEAR(orbit->distance, 9.5f, 1e-3f);
}

TEST_F(Pinch, NeverTakesTheDistanceOutsideFourToThirty) {
    orbit->distance = 4.5f;
    down(100);
    for (int i = 1; i <= 20; ++i) spreadTo(100.0f + 50 * i);
    EXPECT_FLOAT_EQ(orbit->distance, game::PinchZoom::nearest);
    orbit->distance = 29.5f;
    for (int i = 1; i <= 18; ++i) spreadTo(1100.0f - 50 * i);
    EXPECT_FLOAT_EQ(orbit->distance, game::PinchZoom::farthest);
}

TEST_F(Pinch, SwitchesTheTouchpadOffOnlyWhileTwoFingersAreDown) {
    EXPECT_TRUE(pad->enabled());
    down(200);
    EXPECT_FALSE(pad->enabled());
    input.endTouch(1);
    // A lifted finger is still counted in the frame it ends in.
    frames(2);
    EXPECT_TRUE(pad->enabled());
    // One finger or three: no zoom, the touchpad stays on.
    input.beginTouch(1, {700, 360});
    input.beginTouch(2, {800, 360});
    frames(1);
    EXPECT_TRUE(pad->enabled());
}

TEST_F(Pinch, TheWheelIsAPinchStepUpBringsItCloser) {
    orbit->distance = 10;
    const struct {
        float notches, distance;
    } steps[] = {
        {1, 9.2f},      // one notch up: one frame's spread of the fingers
        {3, 8.4f},      // several in one frame: still at most 0.8
        {-0.5f, 8.8f},  // a touchpad's half notch down
        {-2, 9.6f},    {0, 9.6f},
    };
    for (const auto& step : steps) {
        input.scroll({0, step.notches});
        frames(1);
        EXPECT_NEAR(orbit->distance, step.distance, 1e-3f) << step.notches;
    }
    // The touchpad stays on: the wheel is no finger.
    EXPECT_TRUE(pad->enabled());
}

TEST_F(Pinch, TheWheelKeepsTheDistanceWithinFourToThirty) {
    orbit->distance = 5;
    for (int i = 0; i < 5; ++i) {
        input.scroll({0, 1});
        frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->distance, game::PinchZoom::nearest);
    orbit->distance = 29.5f;
    input.scroll({0, -1});
    frames(1);
    EXPECT_FLOAT_EQ(orbit->distance, game::PinchZoom::farthest);
    // A distance that level data set outside the range stays as it is until the player zooms.
    orbit->distance = 40;
    frames(5);
    EXPECT_EQ(orbit->distance, 40);
}

TEST_F(Pinch, DoesNothingUnlessItsCountIsTwo) {
    zoom->count = 1;
    orbit->distance = 10;
    down(200);
    spreadTo(400);
    input.scroll({0, 1});
    frames(1);
    EXPECT_EQ(orbit->distance, 10);
    EXPECT_TRUE(pad->enabled());
}

}  // namespace
