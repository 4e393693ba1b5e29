/*
 * Steps small worlds and checks three things: the order of stages within a frame, that an
 * exception thrown by a hook is logged while the frame carries on, and that hooks may add or move
 * what the world is walking. Systems, components and a coroutine append strings to a shared
 * Journal, so a single vector shows how their calls interleave. Most tests take a first step to
 * bring new components to life, then make the change under test and step again. Recorders keep
 * only a pointer or reference to their journal, so it has to live as long as they write to it.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "HookRecorder.h"
#include "support/StepFrames.h"

using namespace engine;
using coretest::HookRecorder;
using coretest::Journal;

namespace {

class RecordingSystem : public System {
public:
    explicit RecordingSystem(Journal& journal) : journal_(&journal) {}
    void beginFrame() override { journal_->push_back("system.beginFrame"); }
    void fixedStep() override { journal_->push_back("system.fixedStep"); }
    void afterUpdate() override { journal_->push_back("system.afterUpdate"); }
    void afterLateUpdate() override { journal_->push_back("system.afterLateUpdate"); }
    void endFrame() override { journal_->push_back("system.endFrame"); }
    void render() override { journal_->push_back("system.render"); }

private:
    Journal* journal_;
};

// Overrides nothing but onDestroy, so the doomed object adds a single entry to the journal and its
// other hooks stay out of the expected order.
class DestroyNote : public Component {
public:
    explicit DestroyNote(Journal& journal) : journal_(&journal) {}
    void onDestroy() override { journal_->push_back("destroyed"); }

private:
    Journal* journal_;
};

// Waits before it writes, so each entry marks a resume by the world and not the start of the
// coroutine. The coroutine holds the journal by reference across frames.
Coroutine noteEveryFrame(Journal& journal) {
    for (;;) {
        co_await nextFrame();
        journal.push_back("coroutine");
    }
}

}  // namespace

TEST(WorldFrame, RunsEveryStageInOrderWithSystemsAtTheirPlace) {
    World world;
    Journal journal;
    RecordingSystem system(journal);
    world.addSystem(system);
    auto& probe = world.create("Probe").addComponent<HookRecorder>(journal, "probe");
    GameObject& doomed = world.create("Doomed");
    doomed.addComponent<DestroyNote>(journal);
    // Gets the probe's first-time hooks over with, so the measured frame holds only the recurring
    // ones.
    world.step(Time::fixedDeltaTime);

    probe.invoke(0, [&] { journal.push_back("delayed"); });
    probe.startCoroutine(noteEveryFrame(journal));
    // Destruction is deferred: the journal is cleared after this call, yet "destroyed" is still
    // expected from the step that follows.
    world.destroy(doomed);
    journal.clear();
    // Two fixed deltas in one step make the fixed stage run twice, while update and lateUpdate run
    // once.
    world.step(2 * Time::fixedDeltaTime);

    // Each system entry follows the component hooks of its stage. The zero-delay call and the
    // coroutine run between afterUpdate and lateUpdate, and the doomed object goes after
    // afterLateUpdate but before endFrame.
    const Journal expected = {"system.beginFrame",                            //
                              "probe.fixedUpdate", "system.fixedStep",        //
                              "probe.fixedUpdate", "system.fixedStep",        //
                              "probe.update",      "system.afterUpdate",      //
                              "delayed",           "coroutine",               //
                              "probe.lateUpdate",  "system.afterLateUpdate",  //
                              "destroyed",         "system.endFrame",
                              "system.render"};
    EXPECT_EQ(journal, expected);
}

TEST(WorldFrame, RemovedSystemIsNoLongerCalled) {
    World world;
    Journal journal;
    RecordingSystem system(journal);
    world.addSystem(system);
    world.removeSystem(system);
    world.step(Time::fixedDeltaTime);
    EXPECT_TRUE(journal.empty());
}

// ---------------------------------------------------------------- errors inside hooks

namespace {

// One failure case: where to throw, what to throw, and the log text expected. With
// standardException false an int is thrown, which has no message, so the logged text ends at
// "failed".
struct HookFailure {
    const char* hook;
    bool standardException;
    const char* logged;
};

// Throws from the one place its case names and does nothing elsewhere. "delayed call" and
// "coroutine" are not hooks, so start() arranges those two and the throw comes later.
class Thrower : public Component {
public:
    explicit Thrower(HookFailure failure) : failure_(failure) {}

    void awake() override { failIn("awake"); }
    void onEnable() override { failIn("onEnable"); }
    void start() override {
        failIn("start");
        if (is("delayed call")) invoke(0, [this] { fail(); });
        if (is("coroutine")) startCoroutine(failNextFrame(*this));
    }
    void fixedUpdate() override { failIn("fixedUpdate"); }
    void update() override { failIn("update"); }
    void lateUpdate() override { failIn("lateUpdate"); }
    void onDisable() override { failIn("onDisable"); }
    void onDestroy() override { failIn("onDestroy"); }

    void fail() const {
        if (failure_.standardException) throw std::runtime_error("boom");
        throw 42;
    }

private:
    static Coroutine failNextFrame(const Thrower& thrower) {
        // Suspending first makes the throw happen on a resume, so it is reported as a coroutine
        // failure and not as one of start.
        co_await nextFrame();
        thrower.fail();
    }
    // Building a std::string compares the characters; comparing two const char* would compare
    // addresses.
    bool is(const char* hook) const { return std::string(failure_.hook) == hook; }
    void failIn(const char* hook) const {
        if (is(hook)) fail();
    }

    HookFailure failure_;
};

class HookErrors : public testing::TestWithParam<HookFailure> {};

}  // namespace

// The thrower sits on a child object so that the log has a full path to show, "Depot/Crane". The
// recorder on the separate "Yard" object shows whether the rest of the world still gets its hooks.
TEST_P(HookErrors, AreLoggedWithTheObjectPathAndTheFrameGoesOn) {
    World world;
    Journal journal;
    GameObject& crane = world.create("Depot").addChild("Crane");
    crane.addComponent<Thrower>(GetParam());
    world.create("Yard").addComponent<HookRecorder>(journal, "yard");

    testsupport::stepFrames(world, 3, Time::fixedDeltaTime);
    // Three frames cover the hooks from awake to the coroutine; switching off and destroying the
    // object then reach onDisable and onDestroy.
    crane.setActive(false);
    world.destroy(crane);
    world.step(Time::fixedDeltaTime);

    EXPECT_TRUE(world.log().contains(GetParam().logged)) << testing::PrintToString(world.log().texts());
    // Three frames plus the last step give four lateUpdate calls, so no frame was cut short by the
    // exception.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "yard.lateUpdate"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHook, HookErrors,
    testing::Values(HookFailure{"awake", true, "Depot/Crane (Thrower): awake failed: boom"},
                    HookFailure{"onEnable", true, "Depot/Crane (Thrower): onEnable failed: boom"},
                    HookFailure{"start", true, "Depot/Crane (Thrower): start failed: boom"},
                    HookFailure{"fixedUpdate", true, "Depot/Crane (Thrower): fixedUpdate failed: boom"},
                    HookFailure{"update", true, "Depot/Crane (Thrower): update failed: boom"},
                    HookFailure{"update", false, "Depot/Crane (Thrower): update failed"},
                    HookFailure{"lateUpdate", true, "Depot/Crane (Thrower): lateUpdate failed: boom"},
                    HookFailure{"onDisable", true, "Depot/Crane (Thrower): onDisable failed: boom"},
                    HookFailure{"onDestroy", true, "Depot/Crane (Thrower): onDestroy failed: boom"},
                    HookFailure{"delayed call", true, "Depot/Crane (Thrower): delayed call failed: boom"},
                    HookFailure{"delayed call", false, "Depot/Crane (Thrower): delayed call failed"},
                    HookFailure{"coroutine", true, "Depot/Crane (Thrower): coroutine failed: boom"}),
    [](const testing::TestParamInfo<HookFailure>& test) {
        std::string name = test.param.hook;
        // Test names may not hold spaces: "delayed call" thrown as an int becomes
        // "delayedcallNonStandard". The suffix also keeps the two update cases apart, since names
        // must be unique.
        std::erase(name, ' ');
        return name + (test.param.standardException ? "" : "NonStandard");
    });

// ---------------------------------------------------------------- hooks that change what is being walked

namespace {

// A hook that changes what the world is walking: enough additions to make a vector reallocate.
class GrowsInOnDestroy : public Component {
public:
    // Adds to the component list of the very object whose components are being destroyed.
    void onDestroy() override {
        for (int i = 0; i < 8; ++i) gameObject().addComponent<HookRecorder>(journal, "late");
    }
    Journal journal;
};

// Pulls another object under the one being destroyed. The pointer must be set beforehand, as
// onDestroy uses it unchecked.
class MovesInOnDestroy : public Component {
public:
    GameObject* other = nullptr;
    void onDestroy() override { other->setParent(&gameObject()); }
};

class InstallsSystems : public System {
public:
    explicit InstallsSystems(World& world) : world_(world) {}
    void endFrame() override {
        // Installs once only; without this test every frame would add eight more systems.
        if (installed_.empty())
            for (int i = 0; i < 8; ++i) world_.addSystem(installed_.emplace_back(journal));
    }
    Journal journal;
    // A deque leaves existing elements where they are when it grows at the end, so systems already
    // handed to the world keep their addresses.
    std::deque<RecordingSystem> installed_;

private:
    World& world_;
};

}  // namespace

TEST(WorldHooksChangingTheWalk, OnDestroyAddingComponentsToItsOwnObject) {
    for (const bool byClear : {false, true}) {
        World world;
        GameObject& doomed = world.create("Doomed");
        doomed.addComponent<GrowsInOnDestroy>();
        world.step(Time::fixedDeltaTime);
        if (byClear)
            world.clearScene();
        else
            world.destroy(doomed);
        // destroy() takes effect during a step, so the root list is checked only after this one.
        world.step(Time::fixedDeltaTime);
        EXPECT_TRUE(world.roots().empty()) << byClear;
        EXPECT_EQ(world.log().errorCount(), 0u);
    }
}

TEST(WorldHooksChangingTheWalk, OnDestroyMovingAnotherRootIntoTheDoomedTree) {
    World world;
    Journal journal;
    GameObject& first = world.create("First");
    GameObject& second = world.create("Second");
    first.addComponent<MovesInOnDestroy>().other = &second;
    second.addComponent<HookRecorder>(journal, "second");
    world.step(Time::fixedDeltaTime);
    world.clearScene();
    // No step lies between clearScene() and this check, so onDestroy must already have run, even
    // though Second stopped being a root during the walk.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "second.onDestroy"), journal.end());
    journal.clear();
    world.step(Time::fixedDeltaTime);
    EXPECT_TRUE(world.roots().empty());
    // A further step must bring no hook from Second, which would mean it had survived inside the
    // destroyed tree.
    EXPECT_TRUE(journal.empty()) << testing::PrintToString(journal);
}

TEST(WorldHooksChangingTheWalk, ASystemStageInstallingSystems) {
    World world;
    InstallsSystems installer(world);
    world.addSystem(installer);
    world.step(Time::fixedDeltaTime);
    world.step(Time::fixedDeltaTime);
    ASSERT_EQ(installer.installed_.size(), 8u);
    // The systems arrive in endFrame of the first step, after its beginFrame has passed, so each
    // of the eight is called once, in the second step.
    EXPECT_EQ(std::count(installer.journal.begin(), installer.journal.end(), "system.beginFrame"), 8);
}
