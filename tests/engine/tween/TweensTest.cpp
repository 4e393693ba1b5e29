/*
 * Checks tweens, which change a value over time as the world is stepped: delays, loops, callbacks,
 * killing, time modes, paths and shakes. The fixture installs the tween manager in a world with
 * one box, and the tests start a tween, step a counted number of frames and compare the value with
 * one worked out from the elapsed time. Frames are 1/60 s, so 30 of them are half a second. Tweens
 * belong to a target object or component, which decides what a kill or a destroyed object ends.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

// A component with one value to tween.
struct Gauge : Component {
    float level = 1;
};

class TweenWorld : public testing::Test {
protected:
    float x() const { return box.transform.localPosition.x; }

    // Declared first because the manager and the box below are both made from it, and members are
    // initialised in declaration order.
    World world;
    Tweens& tweens = Tweens::install(world);
    GameObject& box = world.create("Box");
};

TEST_F(TweenWorld, NothingMovesBeforeTheDelayEnds) {
    tweens.localMoveX(box.transform, 10, 1).setDelay(0.5f);
    // 29 frames are 0.483 s, just inside the delay. The next 31 reach 1 s, which is 0.5 s into the
    // tween and so x = 5.
    stepFrames(world, 29);
    EXPECT_EQ(x(), 0);
    stepFrames(world, 31);
    EXPECT_NEAR(x(), 5, 1e-3f);
    stepFrames(world, 30);
    EXPECT_NEAR(x(), 10, 1e-5f);
}

TEST_F(TweenWorld, StartValueIsReadWhenTheDelayEnds) {
    tweens.localMoveX(box.transform, 10, 1).setDelay(0.5f);
    stepFrames(world, 15);
    // Moves the box during the delay. Had the start been read when the tween was made, the
    // half-way value would be 5 instead of 7.
    box.transform.localPosition.x = 4;
    stepFrames(world, 45);  // 0.5 s of 1 s: half way from 4 to 10
    EXPECT_NEAR(x(), 7, 1e-3f);
}

struct LoopCase {
    LoopType type;
    // x at 1.5 s and 2 s of a 1 s tween from 0 to 10 looped twice.
    float midSecondLoop, atEnd;
};

TEST_F(TweenWorld, RestartLoopsJumpBackAndYoyoLoopsComeBack) {
    // Both types pass 5 in the middle of the second loop, so that sample cannot tell them apart.
    // The one at 1.1 s can: Restart is at 1 going up, Yoyo at 9 coming down.
    const LoopCase cases[] = {{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 0}};
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        box.transform.localPosition = Vec3(0);
        tweens.localMoveX(box.transform, 10, 1).setLoops(2, c.type);
        stepFrames(world, 66);  // 1.1 s: the second loop has begun
        EXPECT_NEAR(x(), c.type == LoopType::Restart ? 1 : 9, 1e-3f);
        stepFrames(world, 24);
        EXPECT_NEAR(x(), c.midSecondLoop, 1e-3f);
        stepFrames(world, 40);
        EXPECT_NEAR(x(), c.atEnd, 1e-5f);
        // The next case reuses the same box, so a tween still playing here would go on moving it.
        EXPECT_EQ(tweens.playingCount(), 0u);
    }
}

TEST_F(TweenWorld, InfiniteLoopsNeverComplete) {
    int completed = 0;
    tweens.localMoveX(box.transform, 10, 0.5f).setLoops(Tween::infiniteLoops, LoopType::Yoyo).onComplete([&] {
        ++completed;
    });
    // 10 s, or 20 loops of 0.5 s.
    stepFrames(world, 600);
    EXPECT_TRUE(tweens.isTweening(box));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenWorld, CompletionCallbackRunsOnceAfterTheFinalValue) {
    int completed = 0;
    float seen = -1;
    Tween& tween = tweens.localMoveX(box.transform, 10, 1).onComplete([&] {
        ++completed;
        seen = x();
    });
    // The manager drops a finished tween, so the plain reference must not be used after stepping;
    // the Ref turns false instead.
    Ref<Tween> handle = &tween;
    stepFrames(world, 120);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(seen, 10, 1e-5f);
    EXPECT_FALSE(handle);  // dropped by the manager
}

TEST_F(TweenWorld, KillByObjectEndsItsTweensAndThoseOfItsComponentsOnly) {
    GameObject& other = world.create("Other");
    auto& gauge = box.addComponent<Gauge>();
    int completed = 0;
    tweens.localMoveX(box.transform, 10, 1).onComplete([&] { ++completed; });
    // This tween's target is the component, not the box, yet it counts towards the 2 that killing
    // the box returns.
    tweens.to(
        gauge, [&] { return gauge.level; }, [&](const float& v) { gauge.level = v; }, 0.0f, 1);
    tweens.localMoveX(other.transform, 10, 1);
    stepFrames(world, 30);
    EXPECT_EQ(tweens.kill(box), 2);
    const float stoppedAt = x();
    stepFrames(world, 60);
    EXPECT_EQ(x(), stoppedAt);
    // The gauge was going from 1 to 0 and stopped half way, after 30 of 60 frames. The other
    // object's tween ran on to its end.
    EXPECT_NEAR(gauge.level, 0.5f, 1e-3f);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(other.transform.localPosition.x, 10, 1e-5f);
}

TEST_F(TweenWorld, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int completed = 0;
    tweens.localMoveX(box.transform, 10, 1).setDelay(5).onComplete([&] { ++completed; });
    stepFrames(world, 1);
    // The tween is still in its 5 s delay, so completing it has to apply the end value without the
    // tween ever having moved the box. The second kill finds nothing, which keeps the callback to
    // a single run.
    EXPECT_EQ(tweens.kill(box, true), 1);
    EXPECT_NEAR(x(), 10, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.kill(box, true), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenWorld, RealTimeTweensRunWhileTimeIsStoppedAndScaledOnesWait) {
    GameObject& menu = world.create("Menu");
    tweens.localMoveX(menu.transform, 10, 1).setUpdate(TimeMode::Real);
    tweens.localMoveX(box.transform, 10, 1);
    world.time().setTimeScale(0);
    stepFrames(world, 30);
    EXPECT_NEAR(menu.transform.localPosition.x, 5, 1e-3f);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenWorld, ATweenOnADestroyedObjectEndsQuietly) {
    int completed = 0;
    tweens.localMoveX(box.transform, 10, 1).onComplete([&] { ++completed; });
    stepFrames(world, 10);
    // Destroyed 10 frames into a 60-frame tween. The tween must go without calling back and
    // without logging an error for the missing target.
    world.destroy(box);
    stepFrames(world, 120);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.playingCount(), 0u);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(TweenWorld, FromTweensJumpNowAndComeBack) {
    box.transform.localPosition = {1, 2, 3};
    tweens.localMoveFrom(box.transform, {0, 0, 0}, 1);
    tweens.scaleFrom(box.transform, 0.0f, 1);
    // No frame has been stepped yet: a From tween writes its start value when it is made, and
    // takes the value it replaced as its end.
    EXPECT_EQ(box.transform.localPosition, Vec3(0));
    EXPECT_EQ(box.transform.localScale, Vec3(0));
    stepFrames(world, 60);
    EXPECT_NEAR(box.transform.localPosition.z, 3, 1e-5f);
    EXPECT_NEAR(box.transform.localScale.x, 1, 1e-5f);
}

TEST_F(TweenWorld, RotateTurnsTheShortWayRound) {
    box.transform.setLocalEulerAngles({0, 350, 0});
    // From 350 to 10 degrees is 20 degrees through 0, while averaging the raw angles would give
    // 180 and face the box backwards.
    tweens.localRotate(box.transform, {0, 10, 0}, 1);
    stepFrames(world, 30);
    // Half way: 360 (0), not 180.
    EXPECT_NEAR(glm::dot(box.transform.forward(), Vec3(0, 0, 1)), 1, 1e-4f);
}

TEST_F(TweenWorld, EaseShapesTheValue) {
    tweens.localMoveX(box.transform, 10, 1).setEase(Ease::InQuad);
    stepFrames(world, 30);
    // Half way in time is 0.5 * 0.5 = 0.25 of the distance.
    EXPECT_NEAR(x(), 2.5f, 1e-3f);
}

TEST_F(TweenWorld, MovePathFacesAlongTheWay) {
    // The path starts at the box's own position, the origin, so it has two legs of 10 units in 2
    // s. At 0.5 s the box is 5 along x; at 1.5 s it is 5 along z, and it faces along the leg it is
    // on.
    tweens.movePath(box.transform, {{10, 0, 0}, {10, 0, 10}}, 2, PathOrientation::AlongPath);
    stepFrames(world, 30);
    EXPECT_NEAR(box.transform.position().x, 5, 1e-3f);
    EXPECT_NEAR(box.transform.forward().x, 1, 1e-3f);
    stepFrames(world, 60);
    EXPECT_NEAR(box.transform.position().z, 5, 1e-3f);
    EXPECT_NEAR(box.transform.forward().z, 1, 1e-3f);
}

TEST_F(TweenWorld, ShakeEndsWhereItStartedAndRepeatsUnderTheSameSeed) {
    // Builds a separate world for each run, so that the seed is the only thing that differs. 70
    // frames go 10 past the 1 s shake, which lets the last entry show the resting position.
    const auto run = [](std::uint64_t seed) {
        World w;
        w.random().setSeed(seed);
        auto& t = Tweens::install(w);
        GameObject& o = w.create("Cam");
        o.transform.localPosition = {1, 1, 1};
        ShakeSettings settings;
        settings.strength = Vec3(2);
        t.shakePosition(o.transform, 1, settings);
        std::vector<Vec3> path;
        for (int i = 0; i < 70; ++i) {
            w.step(1.0f / 60);
            path.push_back(o.transform.localPosition);
        }
        return path;
    };
    const auto first = run(7), again = run(7), other = run(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.back(), Vec3(1));
    float furthest = 0;
    for (const Vec3& p : first) furthest = std::max(furthest, glm::length(p - Vec3(1)));
    EXPECT_GT(furthest, 0.5f);
    // Strength limits the length of the offset, not each axis: 2 on all three axes at once would
    // reach about 3.46.
    EXPECT_LE(furthest, 2.0f + 1e-4f);
}

TEST_F(TweenWorld, AnyVectorOfAnObjectShakesAndIsKilledWithIt) {
    Vec3 offset{0, 3, 0};
    ShakeSettings settings;
    settings.strength = Vec3(0.5f);
    // The box only owns this shake; the value goes through the getter and setter. The captured
    // vector must outlive the tween.
    tweens.shake(
        box.transform, 1, settings, [&] { return offset; }, [&](const Vec3& v) { offset = v; });
    float furthest = 0;
    for (int i = 0; i < 70; ++i) {
        world.step(1.0f / 60);
        furthest = std::max(furthest, glm::length(offset - Vec3(0, 3, 0)));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_EQ(offset, Vec3(0, 3, 0));
    EXPECT_EQ(box.transform.localPosition, Vec3(0)) << "only the value shook";

    tweens.shake(
        box.transform, 1, settings, [&] { return offset; }, [&](const Vec3& v) { offset = v; });
    // The tween counts as playing before its first frame, so it can be found and killed at once.
    EXPECT_TRUE(tweens.isTweening(box));
    EXPECT_EQ(tweens.kill(box), 1);
}

TEST_F(TweenWorld, SnappedShakeKeepsToWholeUnits) {
    ShakeSettings settings;
    settings.strength = Vec3(5);
    settings.snapping = true;
    tweens.shakePosition(box.transform, 1, settings);
    for (int i = 0; i < 60; ++i) {
        world.step(1.0f / 60);
        const Vec3 p = box.transform.localPosition;
        EXPECT_EQ(p, glm::round(p));
    }
}

TEST_F(TweenWorld, ATweenMadeDuringAFrameFirstMovesOnTheNext) {
    Tween* made = nullptr;
    // This 0.01 s tween ends within the first 1/60 s frame, so its callback adds a tween while the
    // manager is updating.
    tweens.to([] { return 0.0f; }, [](const float&) {}, 1, 0.01f).onComplete([&] {
        made = &tweens.localMoveX(box.transform, 10, 1);
    });
    world.step(1.0f / 60);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(x(), 0);
    stepFrames(world, 30);
    // 30 frames give 5. Had the new tween also moved in the frame that made it, x would be about
    // 5.17.
    EXPECT_NEAR(x(), 5, 1e-3f);
}

}  // namespace
