/*
 * Checks how a frame's length becomes the clocks, fixed steps, delayed calls and waits that a
 * world runs on. The frame time is capped first and then scaled, while one real clock ignores
 * both. Small helper components and a system count what they receive, a coroutine counts its
 * resumptions, and the tests compare those counts after stepping a known number of frames. The
 * time scale is covered at its limits, beyond them and at zero.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "support/ScriptedComponent.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::ScriptedComponent;

namespace {

class FixedStepCounter : public Component {
public:
    void fixedUpdate() override {
        ++steps;
        // Copied during the step because the tests read it after the frame; inside fixedUpdate the
        // clock is expected to show the fixed step, not the frame's own delta.
        deltaTime = time().deltaTime;
    }
    int steps = 0;
    float deltaTime = 0;
};

class CountingSystem : public System {
public:
    void fixedStep() override { ++steps; }
    int steps = 0;
};

// The awaiter is taken by value so that it lives in the coroutine's frame across the suspension.
// The counter is only referenced, so it must outlive the wait.
Coroutine countAfter(WaitAwaiter wait, int& resumed) {
    co_await std::move(wait);
    ++resumed;
}

}  // namespace

TEST(Time, DeltaTimeIsTheCappedFrameTimeTimesTheScale) {
    struct Case {
        float frame, scale, deltaTime, unscaled;
    };
    const float cap = Time::maxFrameTime;
    // The cap comes before the scale: a 1 s frame at scale 2 gives twice the cap, not the cap
    // itself. The unscaled time is capped too, but is untouched by the scale, even at 0.
    const Case cases[] = {
        {1.0f / 60, 1, 1.0f / 60, 1.0f / 60},
        {1.0f / 60, 0.5f, 1.0f / 120, 1.0f / 60},
        {1.0f / 60, 0, 0, 1.0f / 60},
        {1.0f / 60, 0.001f, 1.0f / 60000, 1.0f / 60},
        {1.0f, 1, cap, cap},
        {1.0f, 2, 2 * cap, cap},
        {cap, 1, cap, cap},
    };
    for (const Case& c : cases) {
        World world;
        world.time().setTimeScale(c.scale);
        // No case expects -1, so an update that never ran fails the comparison instead of passing
        // as a zero delta.
        float seen = -1;
        auto& probe = world.create("Probe").addComponent<ScriptedComponent>();
        probe.onUpdate = [&](ScriptedComponent& self) { seen = self.time().deltaTime; };
        world.step(c.frame);
        EXPECT_FLOAT_EQ(seen, c.deltaTime) << c.frame << " s at scale " << c.scale;
        EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, c.unscaled) << c.frame << " s at scale " << c.scale;
    }
}

TEST(Time, SixtyFramesOfOneSixtiethGiveFiftyFixedStepsOfFixedDeltaTime) {
    World world;
    CountingSystem system;
    world.addSystem(system);
    auto& counter = world.create("Counter").addComponent<FixedStepCounter>();
    // 60 frames of 1/60 s make 1 s, which holds 50 steps of 0.02 s. Frames are shorter than a
    // step, so some frames run no step and the remainder has to carry over.
    testsupport::stepFrames(world, 60);

    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(system.steps, 50);
    EXPECT_FLOAT_EQ(counter.deltaTime, Time::fixedDeltaTime);
    EXPECT_NEAR(world.time().time, 1.0, 1e-5);
    EXPECT_EQ(world.time().frameCount, 60);
}

TEST(Time, LongFrameIsCappedForFixedStepsAndScaledClockButNotRealClock) {
    World world;
    auto& counter = world.create("Counter").addComponent<FixedStepCounter>();
    world.step(1.0f);

    // 0.3333 / 0.02 is 16.67, and only whole steps run. Without the cap the 1 s frame would give
    // 50.
    EXPECT_EQ(counter.steps, 16);  // 1/3 s of 0.02 s steps
    EXPECT_NEAR(world.time().time, Time::maxFrameTime, 1e-6);
    EXPECT_NEAR(world.time().unscaledTime, Time::maxFrameTime, 1e-6);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 1.0, 1e-6);
}

TEST(Time, NegativeTimeScaleReadsAsZero) {
    Time time;
    time.setTimeScale(-2);
    EXPECT_EQ(time.timeScale(), 0);
}

TEST(Time, TimeScalesOutsideZeroToAHundredAreClampedAndLogged) {
    struct Case {
        float scale;
        float expected;      // from a scale of 2
        const char* logged;  // null: nothing logged
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.5f, 0.5f, nullptr},
        {100, 100, nullptr},
        {0, 0, nullptr},
        {-1, 0, "Time: time scale -1 is outside 0..100; using 0"},
        {250, 100, "Time: time scale 250 is outside 0..100; using 100"},
        {inf, 100, "Time: time scale inf is outside 0..100; using 100"},
        {-inf, 0, "Time: time scale -inf is outside 0..100; using 0"},
        {std::numeric_limits<float>::quiet_NaN(), 2, "Time: time scale nan is outside 0..100; using 2"},
    };
    for (const Case& c : cases) {
        World world;
        // Starting from 2 shows what NaN does: it has no nearer limit to clamp to, so the previous
        // scale stays, while the infinities go to 100 and 0.
        world.time().setTimeScale(2);
        world.time().setTimeScale(c.scale);
        EXPECT_EQ(world.time().timeScale(), c.expected) << c.scale;
        // Each case has a fresh world, so the count covers this case alone and also proves that
        // the valid starting scale logged nothing.
        EXPECT_EQ(world.log().errorCount(), c.logged ? 1u : 0u) << c.scale;
        if (c.logged) {
            EXPECT_TRUE(world.log().contains(c.logged)) << testing::PrintToString(world.log().texts());
        }
        // Even the largest scale ends a frame.
        world.step(Time::maxFrameTime);
    }
}

TEST(Time, ZeroScaleStopsFixedStepsScaledWaitsAndDelayedCallsButNotRealTimeWaits) {
    World world;
    auto& counter = world.create("Counter").addComponent<FixedStepCounter>();
    world.step(1.0f / 60);
    int scaledCalls = 0, realCalls = 0, scaledWaits = 0, realWaits = 0;
    counter.invoke(0.25f, [&] { ++scaledCalls; });
    counter.invoke(
        0.25f, [&] { ++realCalls; }, TimeMode::Real);
    counter.startCoroutine(countAfter(seconds(0.25), scaledWaits));
    counter.startCoroutine(countAfter(realSeconds(0.25), realWaits));
    // Taken as a baseline after the one running frame, so the check below does not depend on
    // whether that frame already ran a step.
    const int stepsBeforePause = counter.steps;

    world.time().setTimeScale(0);
    // Half a second of real time passes, twice the 0.25 s delays, so the real-time call and wait
    // finish while the scaled ones have not advanced.
    testsupport::stepFrames(world, 30);
    EXPECT_EQ(counter.steps, stepsBeforePause);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(scaledWaits, 0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(realWaits, 1);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0);

    world.time().setTimeScale(1);
    // The scaled call and wait were held, not lost: another half second at scale 1 completes each
    // of them once.
    testsupport::stepFrames(world, 30);
    EXPECT_GT(counter.steps, stepsBeforePause);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(scaledWaits, 1);
}
