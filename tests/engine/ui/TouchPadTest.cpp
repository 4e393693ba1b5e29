/*
 * Feeds simulated pointer presses and moves to a touch pad and reads its two axes back through the
 * input service by the pad's name. Pointer changes take effect in the next frame, so nearly every
 * step is a change, one frame, then the expectations.
 */
#include "engine/input/TouchPad.h"

#include "support/UiScene.h"

using namespace engine;

namespace {

class TouchPads : public uitest::UiScene {
protected:
    TouchPads() {
        pad = &rectObject("LookPad", {0, 0}, {400, 400}).addComponent<TouchPad>();
        pad->padName = "Look";
        // A move of 10 gives 0.5; from 20 on the axis stays at 1.
        pad->sensitivity = 0.05f;
    }
    float look(int axis) { return input().touchpadAxis("Look", axis); }
    TouchPad* pad;
};

TEST_F(TouchPads, APressedPadTurnsFingerMovementIntoClampedAxes) {
    input().pressPointer(centre);
    frames(1);
    EXPECT_TRUE(pad->isHeld());
    EXPECT_EQ(look(0), 0);
    input().movePointer(centre + Vec2(10, -4));
    frames(1);
    EXPECT_FLOAT_EQ(look(0), 0.5f);
    EXPECT_FLOAT_EQ(look(1), -0.2f);
    // The axes follow the move since the last frame: x went from 10 to 100, and 90 * 0.05 = 4.5 is
    // clamped to 1, while y stayed at -4 and reads 0.
    input().movePointer(centre + Vec2(100, -4));
    frames(1);
    EXPECT_EQ(look(0), 1);
    EXPECT_EQ(look(1), 0);
    frames(1);  // held still
    EXPECT_EQ(look(0), 0);
    input().movePointer(centre);
    input().releasePointer();
    frames(1);
    EXPECT_FALSE(pad->isHeld());
    EXPECT_EQ(look(0), 0);
}

TEST_F(TouchPads, DisablingAPadZeroesItsAxesAndEnablingWaitsForANewPress) {
    input().pressPointer(centre);
    frames(1);
    input().movePointer(centre + Vec2(8, 8));
    frames(1);
    EXPECT_GT(look(0), 0);
    pad->setEnabled(false);
    // No frame has run since the pad was disabled, so setEnabled itself must zero the axes.
    EXPECT_EQ(look(0), 0);
    input().movePointer(centre + Vec2(16, 16));
    frames(1);
    EXPECT_EQ(look(0), 0);
    pad->setEnabled(true);
    input().movePointer(centre + Vec2(24, 24));
    frames(1);
    // The pointer is still down from the old press, which does not count.
    EXPECT_FALSE(pad->isHeld());
    EXPECT_EQ(look(1), 0);
    input().releasePointer();
    frames(1);
    input().pressPointer(centre);
    frames(1);
    input().movePointer(centre + Vec2(0, 2));
    frames(1);
    EXPECT_FLOAT_EQ(look(1), 0.1f);
}

TEST_F(TouchPads, AnUnknownPadReadsZero) {
    EXPECT_EQ(input().touchpadAxis("Steer", 0), 0);
    EXPECT_EQ(pad->axis(2), 0);
}

}  // namespace
