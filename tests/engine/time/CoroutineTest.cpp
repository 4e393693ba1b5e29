/*
 * Drives coroutines by stepping a World in fixed frames and checks when they resume and what ends
 * them. Small coroutine bodies record a frame number or a count through references into the test,
 * which then compares these with the scheduler's own view of what is running. The later groups
 * stop a coroutine from outside, from its own code, from a coroutine it starts and from its wait
 * predicate; deactivation ends it for good in each case.
 */
#include "engine/time/Coroutine.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;

namespace {

// Frames of 1/8 s: exact in binary, so due times land on frame boundaries.
constexpr float kFrame = 0.125f;

// Adds no behaviour; it gives the tests a component that can own coroutines.
class Runner : public Component {};

// The caller presets the frame to a negative number, which stays there if the wait never ends. The
// wait is a named parameter and therefore has to be moved into co_await.
Coroutine noteResumeFrame(WaitAwaiter wait, const World& world, std::int64_t& frame) {
    co_await std::move(wait);
    frame = world.time().frameCount;
}

// Never finishes by itself, so a count that stops growing means something else ended it.
Coroutine tickEveryFrame(int& ticks) {
    for (;;) {
        co_await nextFrame();
        ++ticks;
    }
}

std::int64_t frameOfResume(WaitAwaiter wait, float timeScale) {
    World world;
    world.time().setTimeScale(timeScale);
    auto& runner = world.create("Runner").addComponent<Runner>();
    std::int64_t resumedAt = -1;
    runner.startCoroutine(noteResumeFrame(std::move(wait), world, resumedAt));
    // The loop ends at the first resumption or after 20 frames, which is 2.5 s of real time. A
    // wait that has not ended by then yields -1.
    for (int frame = 0; frame < 20 && resumedAt < 0; ++frame) world.step(kFrame);
    return resumedAt;
}

}  // namespace

TEST(Coroutine, WaitsResumeInTheFrameTheirTimeIsUp) {
    struct Case {
        const char* wait;
        // A function rather than a ready awaiter, so each wait is built only when its case runs.
        std::function<WaitAwaiter()> make;
        float timeScale;
        std::int64_t frame;
    };
    // Half a second is four frames of 1/8 s. At half speed a frame adds only 1/16 s of scaled
    // time, so the scaled wait takes eight, while the real-time wait still takes four and goes on
    // even at scale 0.
    const Case cases[] = {
        {"nextFrame", [] { return nextFrame(); }, 1, 1},
        {"seconds(0) still waits a frame", [] { return seconds(0); }, 1, 1},
        {"seconds(0.5)", [] { return seconds(0.5); }, 1, 4},
        {"seconds(0.5) at half speed", [] { return seconds(0.5); }, 0.5f, 8},
        {"realSeconds(0.5) at half speed", [] { return realSeconds(0.5); }, 0.5f, 4},
        {"realSeconds(0.5) paused", [] { return realSeconds(0.5); }, 0, 4},
        {"seconds(0.5) paused", [] { return seconds(0.5); }, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(frameOfResume(c.make(), c.timeScale), c.frame) << c.wait;
}

TEST(Coroutine, WaitUntilResumesInTheFirstFrameThePredicateHolds) {
    World world;
    auto& runner = world.create("Runner").addComponent<Runner>();
    bool open = false;
    std::int64_t resumedAt = -1;
    runner.startCoroutine(noteResumeFrame(waitUntil([&] { return open; }), world, resumedAt));
    testsupport::stepFrames(world, 3, kFrame);
    EXPECT_EQ(resumedAt, -1);
    // Three frames have passed with the predicate false, so the next step is frame 4, and the
    // coroutine must resume in that same frame.
    open = true;
    world.step(kFrame);
    EXPECT_EQ(resumedAt, 4);
}

TEST(Coroutine, RunsToItsFirstWaitBeforeStartCoroutineReturns) {
    World world;
    auto& runner = world.create("Runner").addComponent<Runner>();
    int ticks = 0;
    bool started = false;
    // State comes in as parameters because those references are kept in the coroutine's frame;
    // captures would live in the lambda object instead.
    auto body = [](bool& flag, int& count) -> Coroutine {
        flag = true;
        co_await nextFrame();
        ++count;
    };
    const CoroutineHandle handle = runner.startCoroutine(body(started, ticks));
    EXPECT_TRUE(started);
    EXPECT_EQ(ticks, 0);
    // Suspended at its first wait, the coroutine counts as running. After one step it has run off
    // its end, and the same handle reports false.
    EXPECT_TRUE(world.scheduler().running(handle));
    world.step(kFrame);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(world.scheduler().running(handle));
}

namespace {

class StartsInAwake : public Component {
public:
    // Two steps must give two ticks, so a start from awake costs no extra frame.
    void awake() override { startCoroutine(tickEveryFrame(ticks)); }
    int ticks = 0;
};

}  // namespace

TEST(Coroutine, CanBeStartedFromAwake) {
    World world;
    auto& starter = world.create("Starter").addComponent<StartsInAwake>();
    testsupport::stepFrames(world, 2, kFrame);
    EXPECT_EQ(starter.ticks, 2);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST(Coroutine, StartingOnAnInactiveComponentIsRefusedWithALogLine) {
    World world;
    GameObject& sleeper = world.create("Sleeper");
    auto& runner = sleeper.addComponent<Runner>();
    // Deactivated after the component was added, so the refusal comes from the object's state at
    // the time of the call. The returned handle is false and the reason is logged.
    sleeper.setActive(false);
    int ticks = 0;
    EXPECT_FALSE(runner.startCoroutine(tickEveryFrame(ticks)));
    EXPECT_TRUE(world.log().contains("Sleeper (Runner): startCoroutine on an inactive component is ignored"));
}

namespace {

// One thing done to a ticking coroutine or its owner, with the outcome expected. The count
// includes the tick made before the interruption: untouched, 1 + 3 gives 4.
struct Interruption {
    const char* what;
    std::function<void(World&, GameObject&, Runner&, CoroutineHandle)> apply;
    int ticks;  // after three more frames
    bool running;
};

class CoroutineInterruption : public testing::TestWithParam<Interruption> {};

}  // namespace

TEST_P(CoroutineInterruption, DecidesWhetherTheCoroutineResumesAgain) {
    World world;
    GameObject& owner = world.create("Owner");
    auto& runner = owner.addComponent<Runner>();
    int ticks = 0;
    const CoroutineHandle handle = runner.startCoroutine(tickEveryFrame(ticks));
    world.step(kFrame);
    ASSERT_EQ(ticks, 1);

    // Applied between two frames, while the coroutine is suspended at its wait and none of its
    // code is on the stack.
    GetParam().apply(world, owner, runner, handle);
    testsupport::stepFrames(world, 3, kFrame);

    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_EQ(world.scheduler().running(handle), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CoroutineInterruption,
    testing::Values(
        Interruption{"Untouched", [](World&, GameObject&, Runner&, CoroutineHandle) {}, 4, true},
        Interruption{"ObjectDeactivated",
                     [](World&, GameObject& o, Runner&, CoroutineHandle) { o.setActive(false); }, 1, false},
        Interruption{"ObjectDeactivatedAndReactivated",
                     [](World&, GameObject& o, Runner&, CoroutineHandle) {
                         // Reactivating does not bring the coroutine back: it was ended at the
                         // deactivation, not paused.
                         o.setActive(false);
                         o.setActive(true);
                     },
                     1, false},
        Interruption{"ParentDeactivated",
                     [](World& w, GameObject& o, Runner&, CoroutineHandle) {
                         // Only the parent is switched off, so the coroutine must end because of
                         // its owner's place in the hierarchy.
                         o.setParent(&w.create("Parent"));
                         o.parent()->setActive(false);
                     },
                     1, false},
        Interruption{"ComponentDisabled",
                     [](World&, GameObject&, Runner& r, CoroutineHandle) { r.setEnabled(false); }, 1, false},
        Interruption{"ObjectDestroyed",
                     [](World& w, GameObject& o, Runner&, CoroutineHandle) { w.destroy(o); }, 2,
                     false},  // destroyed at the end of the frame, so it still ticks in that one
        Interruption{"Stopped", [](World&, GameObject&, Runner& r, CoroutineHandle h) { r.stopCoroutine(h); },
                     1, false},
        Interruption{"AllStopped",
                     [](World&, GameObject&, Runner& r, CoroutineHandle) { r.stopAllCoroutines(); }, 1,
                     false}),
    [](const testing::TestParamInfo<Interruption>& test) { return std::string(test.param.what); });

namespace {

// A way for a coroutine to end itself while its own code is executing, when its frame cannot
// simply be destroyed under it.
struct SelfStop {
    const char* what;
    std::function<void(Runner&, CoroutineHandle)> apply;
};

// Acts on itself between two waits; the rest of that stretch still runs, nothing after the next wait.
Coroutine stopItself(Runner& runner, const SelfStop& stop, const CoroutineHandle& self, int& before,
                     int& after) {
    co_await nextFrame();
    stop.apply(runner, self);
    ++before;
    co_await nextFrame();
    ++after;
}

class CoroutineStoppingItself : public testing::TestWithParam<SelfStop> {};

}  // namespace

TEST_P(CoroutineStoppingItself, FinishesItsStretchAndNeverResumes) {
    World world;
    auto& runner = world.create("Owner").addComponent<Runner>();
    int before = 0, after = 0;
    // Declared before the start and passed by reference: startCoroutine returns the handle only
    // after the first stretch has run. The body reads it after its first wait, when the assignment
    // has been made.
    CoroutineHandle self;
    self = runner.startCoroutine(stopItself(runner, GetParam(), self, before, after));
    testsupport::stepFrames(world, 4, kFrame);

    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    // Beyond not resuming, the stopped coroutine must also have left the scheduler.
    EXPECT_EQ(world.scheduler().runningCoroutines(), 0u);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CoroutineStoppingItself,
    testing::Values(
        SelfStop{"DeactivatesItsObject", [](Runner& r, CoroutineHandle) { r.gameObject().setActive(false); }},
        SelfStop{"DestroysItsObject", [](Runner& r, CoroutineHandle) { r.world().destroy(r.gameObject()); }},
        SelfStop{"StopsItsHandle", [](Runner& r, CoroutineHandle self) { r.stopCoroutine(self); }},
        SelfStop{"StopsAll", [](Runner& r, CoroutineHandle) { r.stopAllCoroutines(); }}),
    [](const testing::TestParamInfo<SelfStop>& test) { return std::string(test.param.what); });

namespace {

struct NestedStop {
    const char* what;
    bool laterStretch;  // false: the outer coroutine is still in the stretch startCoroutine runs
    bool innerOnOwner;  // false: the inner coroutine belongs to a component of another object
};

// The deactivation happens before the first wait, so it runs inside the startCoroutine call, while
// the outer coroutine is still executing.
Coroutine deactivate(GameObject& object) {
    object.setActive(false);
    co_await nextFrame();
}

// Starts a coroutine that deactivates this coroutine's own object, then waits once more.
Coroutine startDeactivator(Runner& host, GameObject& owner, bool laterStretch, int& after) {
    // Chooses where the nested start happens: inside the outer startCoroutine call, or in a
    // stretch resumed by the scheduler one frame later.
    if (laterStretch) co_await nextFrame();
    host.startCoroutine(deactivate(owner));
    co_await nextFrame();
    ++after;
}

class NestedCoroutineStop : public testing::TestWithParam<NestedStop> {};

}  // namespace

// The outer coroutine is stopped while suspended in a nested call, so it can only be dropped at
// its next wait. Whether the inner one belongs to the deactivated object or to another, neither
// may be left in the scheduler at the end.
TEST_P(NestedCoroutineStop, StopsTheOuterCoroutineOnceItsCodeReturns) {
    World world;
    GameObject& owner = world.create("Owner");
    auto& runner = owner.addComponent<Runner>();
    auto& other = world.create("Other").addComponent<Runner>();
    int after = 0;
    runner.startCoroutine(
        startDeactivator(GetParam().innerOnOwner ? runner : other, owner, GetParam().laterStretch, after));
    testsupport::stepFrames(world, 4, kFrame);

    EXPECT_FALSE(owner.activeSelf());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.scheduler().runningCoroutines(), 0u);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, NestedCoroutineStop,
                         testing::Values(NestedStop{"FirstStretchInnerOnOwner", false, true},
                                         NestedStop{"FirstStretchInnerElsewhere", false, false},
                                         NestedStop{"LaterStretchInnerOnOwner", true, true},
                                         NestedStop{"LaterStretchInnerElsewhere", true, false}),
                         [](const testing::TestParamInfo<NestedStop>& test) {
                             return std::string(test.param.what);
                         });

TEST(Coroutine, AWaitUntilPredicateMayDeactivateItsOwnObject) {
    World world;
    GameObject& owner = world.create("Owner");
    auto& runner = owner.addComponent<Runner>();
    std::int64_t resumedAt = -1;
    runner.startCoroutine(noteResumeFrame(waitUntil([&] {
                                              // The predicate switches the owner off and still
                                              // reports true in the same call. The deactivation
                                              // wins: the body never resumes, although its
                                              // condition held.
                                              owner.setActive(false);
                                              return true;
                                          }),
                                          world, resumedAt));
    testsupport::stepFrames(world, 3, kFrame);
    EXPECT_EQ(resumedAt, -1);
    EXPECT_EQ(world.scheduler().runningCoroutines(), 0u);
}
