/*
 * Checks when calls delayed through a component's invoke run, and what stops them. The first tests
 * share a fixture of one world, object and component, and record calls by name so that both count
 * and order can be asserted. The parameterised test builds its own world, applies one fate to the
 * owner part way through the delay, then steps past the due time.
 */
#include "engine/time/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Frames of 1/8 s: exact in binary, so due times land on frame boundaries.
constexpr float kFrame = 0.125f;

class Caller : public Component {};

class DelayedCalls : public testing::Test {
protected:
    World world;
    GameObject& owner = world.create("Owner");
    Caller& caller = owner.addComponent<Caller>();
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(DelayedCalls, RunOnceTheirDelayHasPassed) {
    caller.invoke(0.5f, [&] { calls.push_back("due"); });
    // Three frames reach 0.375 s, short of the delay; the fourth lands on 0.5 s exactly.
    testsupport::stepFrames(world, 3, kFrame);
    EXPECT_TRUE(calls.empty());
    world.step(kFrame);
    EXPECT_THAT(calls, ElementsAre("due"));
    testsupport::stepFrames(world, 8, kFrame);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(world.scheduler().pendingInvokes(&caller), 0u);
}

TEST_F(DelayedCalls, SeveralPendingAllRunInDueOrderThenCallOrder) {
    const std::pair<float, const char*> scheduled[] = {
        {0.25f, "third"}, {0.125f, "second"}, {0.25f, "fourth"}, {0, "first"}, {0.3f, "fifth"}};
    for (const auto& [delay, name] : scheduled) caller.invoke(delay, [this, name] { calls.push_back(name); });
    // One frame makes all five due together, even the one due exactly at its end, so the order has
    // to come from the due times. The two 0.25 s calls tie and keep the order they were made in.
    world.step(0.3f);
    EXPECT_THAT(calls, ElementsAre("first", "second", "third", "fourth", "fifth"));
}

TEST_F(DelayedCalls, CallScheduledFromADelayedCallWaitsForTheNextFrame) {
    // Captures itself by reference, so it has to outlive the frames stepped below. If a zero delay
    // could run in the frame that scheduled it, the first step would never end.
    std::function<void()> again = [&] {
        calls.push_back("tick");
        caller.invoke(0, again);
    };
    caller.invoke(0, again);
    testsupport::stepFrames(world, 3, kFrame);
    EXPECT_EQ(calls.size(), 3u);
}

namespace {

struct OwnerFate {
    const char* what;
    std::function<void(World&, GameObject&, Caller&)> apply;
    bool runs;
};

class DelayedCallOwner : public testing::TestWithParam<OwnerFate> {};

}  // namespace

TEST_P(DelayedCallOwner, DecidesWhetherThePendingCallRuns) {
    World world;
    GameObject& owner = world.create("Owner");
    Caller& caller = owner.addComponent<Caller>();
    int ran = 0;
    caller.invoke(0.5f, [&] { ++ran; });
    world.step(kFrame);
    GetParam().apply(world, owner, caller);
    // Brings the total to 1.125 s, so a call that has not run by now was dropped, not just late.
    testsupport::stepFrames(world, 8, kFrame);
    EXPECT_EQ(ran, GetParam().runs ? 1 : 0);
}

// The last argument turns each fate's text into a test name, so the texts must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fates, DelayedCallOwner,
    testing::Values(
        OwnerFate{"Untouched", [](World&, GameObject&, Caller&) {}, true},
        OwnerFate{"ObjectDeactivated", [](World&, GameObject& o, Caller&) { o.setActive(false); }, true},
        OwnerFate{"ComponentDisabled", [](World&, GameObject&, Caller& c) { c.setEnabled(false); }, true},
        OwnerFate{"ObjectDestroyed", [](World& w, GameObject& o, Caller&) { w.destroy(o); }, false},
        OwnerFate{"ComponentDestroyed", [](World& w, GameObject&, Caller& c) { w.destroy(c); }, false},
        OwnerFate{"SceneCleared", [](World& w, GameObject&, Caller&) { w.clearScene(); }, false},
        OwnerFate{"InvokesCancelled", [](World&, GameObject&, Caller& c) { c.cancelInvokes(); }, false}),
    [](const testing::TestParamInfo<OwnerFate>& test) { return std::string(test.param.what); });
