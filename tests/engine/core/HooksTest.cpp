/*
 * Checks that the hook mask of a component type, and the mask an object sums from its components,
 * name just the per-frame and pointer hooks that a class really takes part in. The small
 * components here either count calls into a Counts owned by the test or have empty bodies, because
 * overriding alone is what sets a bit. The tests read the masks directly, or step a World and
 * compare the counts with the number of frames.
 */
#include "engine/core/Hooks.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;

namespace {

struct Counts {
    int update = 0, lateUpdate = 0, fixedUpdate = 0;
};

class UpdateOnly : public Component {
public:
    // Keeps the address, not a copy, so the test reads the totals from its own Counts; that must
    // stay alive while frames are being stepped.
    explicit UpdateOnly(Counts& counts) : counts_(&counts) {}
    void update() override { ++counts_->update; }

protected:
    Counts* counts_;
};

// Inherits its update from a base class without overriding anything itself.
class InheritedUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

class LateAndFixed : public Component {
public:
    explicit LateAndFixed(Counts& counts) : counts_(&counts) {}
    void lateUpdate() override { ++counts_->lateUpdate; }
    void fixedUpdate() override { ++counts_->fixedUpdate; }

private:
    Counts* counts_;
};

// Lifecycle hooks (awake, start...) are not per-frame work and take no list.
class LifecycleOnly : public Component {
public:
    void awake() override {}
    void start() override {}
    void onDestroy() override {}
};

class PointerPress : public Component {
public:
    void onPointerDown(PointerEvent&) override {}
};

class NoHooks : public Component {};

}  // namespace

TEST(Hooks, TypeMaskNamesExactlyTheOverriddenHooks) {
    struct Case {
        const char* type;
        HookMask actual, expected;
    };
    // Covers one bit, two bits joined with OR, and 0 for types that have nothing to be called for.
    const Case cases[] = {
        {"UpdateOnly", componentTypeOf<UpdateOnly>().hooks, HookUpdate},
        {"InheritedUpdate", componentTypeOf<InheritedUpdate>().hooks, HookUpdate},
        {"LateAndFixed", componentTypeOf<LateAndFixed>().hooks, HookLateUpdate | HookFixedUpdate},
        {"LifecycleOnly", componentTypeOf<LifecycleOnly>().hooks, 0},
        {"PointerPress", componentTypeOf<PointerPress>().hooks, HookPointerDown},
        {"NoHooks", componentTypeOf<NoHooks>().hooks, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.type;
}

TEST(Hooks, EachPerFrameHookRunsOncePerFrameOrFixedStep) {
    World world;
    // Separate counters, so a component that is skipped cannot be hidden by another one being
    // called twice.
    Counts own, inherited, lateFixed;
    GameObject& cart = world.create("Cart");
    cart.addComponent<UpdateOnly>(own);
    cart.addComponent<InheritedUpdate>(inherited);
    cart.addComponent<LateAndFixed>(lateFixed);
    cart.addComponent<NoHooks>();

    // Two fixed steps per frame.
    testsupport::stepFrames(world, 3, 2 * Time::fixedDeltaTime);

    EXPECT_EQ(own.update, 3);
    EXPECT_EQ(inherited.update, 3);
    EXPECT_EQ(lateFixed.lateUpdate, 3);
    // 3 frames of 2 fixed steps each make 6 calls, while the per-frame hooks stay at 3.
    EXPECT_EQ(lateFixed.fixedUpdate, 6);
}

TEST(Hooks, AnObjectSumsUpTheHooksOfTheComponentsItHoldsNow) {
    World world;
    Counts counts;
    GameObject& cart = world.create("Cart");
    EXPECT_EQ(cart.hooks(), 0u);
    cart.addComponent<PointerPress>();
    Component& lateFixed = cart.addComponent<LateAndFixed>(counts);
    Component& update = cart.addComponent<UpdateOnly>(counts);
    EXPECT_EQ(cart.hooks(), HookPointerDown | HookLateUpdate | HookFixedUpdate | HookUpdate);

    // Gone at the end of the frame it is destroyed in, as the component is.
    world.destroy(lateFixed);
    EXPECT_EQ(cart.hooks(), HookPointerDown | HookLateUpdate | HookFixedUpdate | HookUpdate);
    testsupport::stepFrames(world, 1);
    // Only the two bits of the destroyed component go; the others are still held by PointerPress
    // and UpdateOnly.
    EXPECT_EQ(cart.hooks(), HookPointerDown | HookUpdate);
    world.destroy(update);
    testsupport::stepFrames(world, 1);
    EXPECT_EQ(cart.hooks(), HookPointerDown);
}
