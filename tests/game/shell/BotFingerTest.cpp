// A bot's finger: what Input sees, frame by frame, of its taps, holds and drags.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shell/BotFinger.h"

namespace {

using engine::Vec2;

class BotFingerTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Input& input = engine::Input::install(world);
    game::BotFinger finger;

    // One frame: the finger hands over its events, then Input applies them.
    void frame() {
        finger.feed(input);
        world.step(1.0f / 60);
    }
};

TEST_F(BotFingerTest, ATapPressesForOneFrameAndRestsBeforeTheNextTouch) {
    finger.tap({100, 200});
    frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vec2(100, 200));
    frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_TRUE(finger.busy());
    finger.tap({1, 1});  // ignored while the finger rests
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(finger.busy());
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(BotFingerTest, AHoldStaysDownUntilReleased) {
    finger.hold({50, 60});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_TRUE(finger.holding());
    finger.release();
    frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(finger.holding());
}

TEST_F(BotFingerTest, ADragSlidesToItsEndHoldsThereThenLifts) {
    finger.drag({260, 110}, {140, 110}, 5);
    frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vec2(260, 110));
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_TRUE(input.pointerHeld());
        EXPECT_EQ(input.pointerPosition(), Vec2(140, 110));
    }
    frame();
    EXPECT_TRUE(input.pointerUp());
}

}  // namespace
