/*
 * Queues presses, touches, keys, scrolls and text on Input, steps the World, and checks what game
 * code can read in each frame. Every test follows the same order: queue first, step, and only then
 * read. Edge states such as pointerDown last a single frame, while held states stay until the
 * release is applied. Listeners and the world's log show which events were applied and which were
 * refused.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

class InputFrames : public testing::Test {
protected:
    // The world member must stay declared above input: members are built in declaration order, and
    // Input::install needs a finished world.
    InputFrames() : input(Input::install(world)) {}
    World world;
    Input& input;
};

// A point is refused when a coordinate is infinite, NaN or beyond 100000 pixels either way, and
// each refused call logs one error.
TEST_F(InputFrames, PointsNoScreenHoldsAreDroppedAndLoggedNotApplied) {
    int heard = 0;
    input.addListener([&](std::int64_t, const InputEvent&) { ++heard; });
    const float inf = std::numeric_limits<float>::infinity();
    // 3.4e38 is finite and -100001 is just one past the limit, so a check for infinity and NaN
    // alone would let both through.
    const Vec2 points[] = {
        {inf, 0}, {0, -inf}, {3.4e38f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {-100001, 0}};
    for (const Vec2& p : points) {
        input.pressPointer(p);
        input.beginTouch(3, p);
        input.scroll(p);
    }
    stepFrames(world, 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 0));
    // Five points, each sent through three calls, give 3 * 5 = 15 errors.
    EXPECT_EQ(world.log().errorCount(), 3 * std::size(points));
    EXPECT_TRUE(world.log().contains("Input: dropped an event at (inf, 0.000000), beyond +-100000 pixels"));

    // The limit is inclusive: exactly 100000 in either direction is still applied.
    input.pressPointer({-100000, 100000});
    stepFrames(world, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(input.pointerPosition(), Vec2(-100000, 100000));
}

TEST_F(InputFrames, PointerEdgesLastOneFrameAndMouseButtonZeroMirrorsThePointer) {
    input.pressPointer({100, 200});
    stepFrames(world, 1);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_EQ(input.pointerPosition(), Vec2(100, 200));
    // A pointer press also shows up as a touch, so code that reads touches sees it too.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);

    stepFrames(world, 1);
    EXPECT_FALSE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_TRUE(input.mouseButtonHeld(0));
    EXPECT_FALSE(input.mouseButtonDown(0));

    input.releasePointer();
    stepFrames(world, 1);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.mouseButtonUp(0));
    // An ended touch stays listed for the frame that reports Ended and is gone in the next one.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);

    stepFrames(world, 1);
    EXPECT_FALSE(input.pointerUp());
    EXPECT_EQ(input.touchCount(), 0);
}

// Applying both in one frame would leave no frame in which the pointer is held, so the release
// waits for frame 2. Space goes down in frame 2 as well, and its own release moves on to frame 3.
TEST_F(InputFrames, APressAndReleaseQueuedForOneFrameAreSeenInTwoFramesInTheirOrder) {
    input.pressPointer({5, 5});
    input.releasePointer();
    // Queued after the release, so they wait behind it: the order of events is kept.
    input.pressKey(Key::Space);
    input.releaseKey(Key::Space);
    stepFrames(world, 1);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_FALSE(input.pointerUp());
    EXPECT_FALSE(input.keyHeld(Key::Space));
    stepFrames(world, 1);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_TRUE(input.keyDown(Key::Space));
    stepFrames(world, 1);
    EXPECT_TRUE(input.keyUp(Key::Space));
    EXPECT_FALSE(input.keyHeld(Key::Space));
}

TEST_F(InputFrames, TouchesKeepTheirOrderPhasesAndDeltasAndTheFirstDownIsPrimary) {
    input.beginTouch(3, {10, 10});
    input.beginTouch(7, {50, 50});
    stepFrames(world, 1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.primaryFingerId(), 3);
    EXPECT_EQ(input.touch(1).fingerId, 7);

    // Finger 7 goes from (50, 50) to (58, 44), a delta of (8, -6). Finger 3 gets no event and so
    // reads Stationary.
    input.moveTouch(7, {58, 44});
    stepFrames(world, 1);
    EXPECT_EQ(input.findTouch(3)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.findTouch(7)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.findTouch(7)->deltaPosition, Vec2(8, -6));

    // The primary pointer follows its finger only.
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 10));
    // Finger 3 is the primary one, so cancelling it also raises pointerUp.
    input.cancelTouch(3);
    stepFrames(world, 1);
    EXPECT_EQ(input.findTouch(3)->phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.pointerUp());
    stepFrames(world, 1);
    EXPECT_EQ(input.findTouch(3), nullptr);
    EXPECT_EQ(input.touchCount(), 1);
}

// Arrows and letters feed the same axes, and opposite keys held together cancel to 0.
TEST_F(InputFrames, AxesReadHeldKeys) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::RightArrow}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::RightArrow, Key::LeftArrow}, 0, 0},
        {{Key::W, Key::D}, 1, 1},
        {{Key::DownArrow}, 0, -1},
    };
    for (const Case& c : cases) {
        for (Key k : c.held) input.pressKey(k);
        stepFrames(world, 1);
        EXPECT_EQ(input.axis("Horizontal"), c.horizontal);
        EXPECT_EQ(input.axis("Vertical"), c.vertical);
        // Releasing the keys and stepping once more keeps them out of the next case.
        for (Key k : c.held) input.releaseKey(k);
        stepFrames(world, 1);
    }
}

// The first move sets the starting position. The second differs by (30, -20) and the axes read a
// tenth of that, 3 and -2; a scroll of 2 likewise reads 0.2.
TEST_F(InputFrames, MouseAxesFollowMovementAndTheWheel) {
    input.movePointer({100, 100});
    stepFrames(world, 1);
    input.movePointer({130, 80});
    input.scroll({0, 2});
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -2);
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.2f);
    stepFrames(world, 1);
    EXPECT_EQ(input.axis("Mouse X"), 0);
    EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0);
}

// The second read returns zero again but adds no log line, so polling a wrong name each frame does
// not flood the log.
TEST_F(InputFrames, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
    EXPECT_EQ(input.axis("Throttle"), 0);
    EXPECT_EQ(input.axis("Throttle"), 0);
    EXPECT_EQ(world.log().count("Input: there is no axis \"Throttle\""), 1u);
}

TEST_F(InputFrames, RightMouseButtonIsSeparateFromThePointerAndBadButtonsAreRefused) {
    input.pressMouseButton(1);
    input.pressMouseButton(7);
    stepFrames(world, 1);
    EXPECT_TRUE(input.mouseButtonDown(1));
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.mouseButtonHeld(7));
    EXPECT_TRUE(world.log().contains("Input: there is no mouse button 7 (0 to 2)"));
}

// Frames count from 1. Two pass before anything is queued, so the press lands in frame 3 and its
// release, held back by one, in frame 4.
TEST_F(InputFrames, ListenersHearEachAppliedEventAtItsFrame) {
    std::vector<std::pair<std::int64_t, InputEventKind>> heard;
    input.addListener([&](std::int64_t frame, const InputEvent& e) { heard.emplace_back(frame, e.kind); });
    stepFrames(world, 2);
    input.pressPointer({1, 1});
    input.releasePointer();
    stepFrames(world, 2);
    const std::vector<std::pair<std::int64_t, InputEventKind>> expected = {
        {3, InputEventKind::PointerPress}, {4, InputEventKind::PointerRelease}};
    EXPECT_EQ(heard, expected);
}

}  // namespace

namespace {

// Texts typed before one step are joined in typedText, while listeners hear each as its own event,
// already stripped of newline, tab and 0x7f.
TEST_F(InputFrames, TypedTextIsSeenForOneFrameWithoutControlCharacters) {
    std::vector<std::string> heard;
    input.addListener([&](std::int64_t, const InputEvent& e) {
        if (e.kind == InputEventKind::Text) heard.push_back(e.text);
    });
    input.typeText("Ra");
    input.typeText("il\n\t\x7f");
    input.typeText("\r");  // nothing left to type: no event at all
    stepFrames(world, 1);
    EXPECT_EQ(input.typedText(), "Rail");
    EXPECT_EQ(heard, (std::vector<std::string>{"Ra", "il"}));
    stepFrames(world, 1);
    EXPECT_EQ(input.typedText(), "");
}

}  // namespace
