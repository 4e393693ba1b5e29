/*
 * Feeds pointer drags through a touch pad into LookAroundInput, which writes offsets to the
 * SmoothMouseLook on the same camera, which in turn builds up yaw and pitch. The pad's object is
 * shown and hidden with the camera. The tests drag, hold or release, step frames, and read the
 * offsets, the angles and the camera's rotation.
 */
#include "game/cameras/LookAroundInput.h"

#include <gtest/gtest.h>

#include "FakeLevel.h"
#include "ScreenTouchpad.h"
#include "game/cameras/SmoothMouseLook.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec2;

// A look-around camera fed by a touch area over the whole screen, the area hidden to start with
// as content leaves it.
class LookByTouch : public testing::Test {
protected:
    LookByTouch() {
        pad = &camerastest::screenTouchpad(world, screen, "LookAround");
        pad->gameObject().setActive(false);

        // The camera stays inactive until Pad is set and both components exist, so activation
        // finds the pair complete and can show the pad.
        camera.setActive(false);
        feed = &camera.addComponent<game::LookAroundInput>();
        feed->Pad = pad;
        look = &camera.addComponent<game::SmoothMouseLook>();
        camera.setActive(true);
        frames(1);
    }

    void frames(int n) { testsupport::stepFrames(world, n); }
    engine::Input& input() { return *world.service<engine::Input>(); }
    void drag(Vec2 by, int count) { camerastest::dragBy(world, by, count); }

    // Declared before the world so that it is destroyed after it; the touch pad is built with
    // both.
    engine::Screen screen;
    engine::World world;
    camerastest::FakeLevel level;
    engine::GameObject& camera = world.create("DriveCamera4");
    engine::TouchPad* pad = nullptr;
    game::LookAroundInput* feed = nullptr;
    game::SmoothMouseLook* look = nullptr;
};

TEST_F(LookByTouch, ItsTouchAreaShowsOnlyWhileItsCameraIsOn) {
    EXPECT_TRUE(pad->gameObject().activeSelf());
    camera.setActive(false);
    EXPECT_FALSE(pad->gameObject().activeSelf());
    camera.setActive(true);
    EXPECT_TRUE(pad->gameObject().activeSelf());
}

TEST_F(LookByTouch, ADragWritesTheTouchpadsAxesTimesItsSpeedIntoTheOffsets) {
    drag({10, -5}, 1);
    // 10 px in a frame is an axis of 0.1.
    EXPECT_NEAR(look->offsetX, 0.1f * feed->Speed, 1e-5f);
    EXPECT_NEAR(look->offsetY, -0.05f * feed->Speed, 1e-5f);
    // Held still, then let go: no turn input.
    frames(1);
    // The axis is movement within a frame, so a finger that rests gives zero even while it is
    // down.
    EXPECT_EQ(look->offsetX, 0);
    input().releasePointer();
    frames(1);
    EXPECT_EQ(look->offsetX, 0);
    EXPECT_EQ(look->offsetY, 0);
}

TEST_F(LookByTouch, WithoutAutoResetLettingGoKeepsTheAngles) {
    drag({10, 5}, 20);
    const float yaw = look->rotationX, pitch = look->rotationY;
    EXPECT_GT(yaw, 0);
    EXPECT_GT(pitch, 0);
    input().releasePointer();
    frames(60);
    EXPECT_EQ(look->rotationX, yaw);
    EXPECT_EQ(look->rotationY, pitch);
    // The stored yaw is also compared with the transform, to show that the camera really keeps
    // facing that way.
    EXPECT_NEAR(look->transform().localEulerAngles().y, yaw, 0.01f);
}

TEST_F(LookByTouch, WithAutoResetLettingGoLooksAheadAtOnce) {
    look->AutoReset = true;
    drag({10, 5}, 20);
    EXPECT_GT(look->rotationX, 0);
    input().releasePointer();
    frames(1);
    EXPECT_EQ(look->rotationX, 0);
    EXPECT_EQ(look->rotationY, 0);
    // A quaternion and its negative are the same rotation, so the absolute dot product with
    // identity is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(look->transform().localRotation, engine::Quat(1, 0, 0, 0))), 1, 1e-5f);
}

TEST_F(LookByTouch, OnceTheTurnSliderWasPressedADragNoLongerTurnsIt) {
    // The fake level reports this through mouseOverUI(). The same 20-frame drag turns the camera
    // in the tests above, so zero angles here come from the flag.
    level.sliderPressed = true;
    drag({10, 5}, 20);
    EXPECT_EQ(look->rotationX, 0);
    EXPECT_EQ(look->rotationY, 0);
}

}  // namespace
