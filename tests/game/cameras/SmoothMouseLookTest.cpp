/*
 * Turns a camera object through SmoothMouseLook by setting its offsets directly, with no touchpad
 * in between. The offsets add to rotationX and rotationY frame by frame, and the object's own
 * angles follow those smoothly, so the tests compare the requested angles with the ones reached.
 * Long runs of frames with zero offsets let the smoothing settle before the angles are read.
 */
#include "game/cameras/SmoothMouseLook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FakeLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class LookAround : public testing::Test {
protected:
    LookAround() {
        engine::GameObject& o = world.create("LookCamera");
        // A start yaw other than 0 shows that rotationX counts from the starting direction and
        // that a reset returns there.
        o.transform.setLocalEulerAngles({0, 90, 0});
        look = &o.addComponent<game::SmoothMouseLook>();
        frames(1);
    }

    void frames(int n) { testsupport::stepFrames(world, n); }
    Vec3 euler() const { return look->transform().localEulerAngles(); }
    void tapAndRelease() {
        input.pressPointer({100, 100});
        frames(1);
        input.releasePointer();
        frames(1);
    }

    engine::World world;
    engine::Input& input = engine::Input::install(world);
    camerastest::FakeLevel level;
    game::SmoothMouseLook* look = nullptr;
};

TEST_F(LookAround, TurnsSmoothlyTowardItsOffsetsWithinItsLimitsAndWithoutRoll) {
    EXPECT_TRUE(look->MobileControll);
    EXPECT_EQ(look->sensitivityAmt, look->sensitivity);
    look->offsetX = 1;
    look->offsetY = 10;
    frames(1);
    // One frame adds offset times sensitivity: 1 * 2 = 2 degrees.
    EXPECT_FLOAT_EQ(look->rotationX, 2);
    // The rotation covers a share of the way each frame.
    EXPECT_GT(euler().y, 90);
    EXPECT_LT(euler().y, 92);
    frames(200);
    look->offsetX = look->offsetY = 0;
    frames(200);
    EXPECT_FLOAT_EQ(look->rotationY, look->maximumY);
    EXPECT_NEAR(euler().z, 0, 1e-3f);
    // Looking up 85 degrees from a yaw of 90 + rotationX.
    EXPECT_NEAR(std::remainder(euler().x, 360.0f), -85, 0.1f);
}

TEST_F(LookAround, StandsStillWhilePaused) {
    look->offsetX = 5;
    world.time().setTimeScale(0);
    frames(30);
    EXPECT_EQ(look->rotationX, 0);
    EXPECT_NEAR(euler().y, 90, 1e-3f);
}

TEST_F(LookAround, ReleasingThePointerResetsOnlyWithAutoReset) {
    look->offsetX = 5;
    frames(20);
    look->offsetX = 0;
    frames(200);
    const float kept = look->rotationX;
    const float yaw = euler().y;
    EXPECT_NEAR(kept, 5 * look->sensitivity * 20, 1e-3f);
    tapAndRelease();
    EXPECT_EQ(look->rotationX, kept);
    EXPECT_NEAR(euler().y, yaw, 1e-3f);

    look->AutoReset = true;
    tapAndRelease();
    EXPECT_EQ(look->rotationX, 0);
    // The yaw was 200 degrees away two frames earlier, so a reset does not go through the slow
    // smoothing.
    EXPECT_NEAR(euler().y, 90, 1e-3f);
}

TEST_F(LookAround, OnceTheTurnSliderWasPressedTakesNoMoreTurnInputButStillResets) {
    level.sliderPressed = true;
    look->offsetX = 5;
    frames(20);
    EXPECT_EQ(look->rotationX, 0);
    // Set by hand, since the pressed slider keeps the offsets from building up an angle to reset.
    look->rotationX = 30;
    look->AutoReset = true;
    tapAndRelease();
    EXPECT_EQ(look->rotationX, 0);
}

TEST(SmoothMouseLookAngles, ClampKeepsTheSignOfTheRemainder) {
    const struct {
        float angle, expected;
    } cases[] = {{370, 10}, {-370, -10}, {720, 0}, {100, 85}, {-100, -85}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game::SmoothMouseLook::ClampAngle(c.angle, -85, 85), c.expected) << c.angle;
}

}  // namespace
