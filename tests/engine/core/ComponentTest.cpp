/*
 * Pins down which lifecycle hooks run, and in what order, as objects and components are added,
 * switched on and off, and stepped. Each HookRecorder appends "name.hook" to the shared journal,
 * which a test compares as a whole, so an extra hook fails it as surely as a missing one. Clearing
 * the journal between phases limits a comparison to what happened since. Adding a component or
 * changing active state runs hooks inside that call, while start and the frame hooks wait for
 * world.step().
 */
#include "engine/core/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/World.h"
#include "support/ScriptedComponent.h"
#include "support/StepFrames.h"

using namespace engine;
using coretest::HookRecorder;
using coretest::Journal;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::ScriptedComponent;

namespace {

// One fixed step per frame keeps the journals short and exact.
constexpr float kFrame = Time::fixedDeltaTime;

class ComponentLifecycle : public testing::Test {
protected:
    World world;
    Journal journal;
};

}  // namespace

TEST_F(ComponentLifecycle, AwakeAndEnableRunAtOnceThenStartBeforeTheFirstFrameHooks) {
    GameObject& cart = world.create("Cart");
    cart.addComponent<HookRecorder>(journal, "cart");
    // No step has been taken yet: both hooks ran inside addComponent.
    EXPECT_THAT(journal, ElementsAre("cart.awake", "cart.onEnable"));

    journal.clear();
    world.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("cart.start", "cart.fixedUpdate", "cart.update", "cart.lateUpdate"));

    journal.clear();
    world.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("cart.fixedUpdate", "cart.update", "cart.lateUpdate"));
}

TEST_F(ComponentLifecycle, ObjectThatStartsInactiveIsAwakenedWhenFirstActivated) {
    GameObject& gate = world.create("Gate");
    // Must come before addComponent, because a component added to an active object wakes at once.
    gate.setActive(false);
    gate.addComponent<HookRecorder>(journal, "gate");
    testsupport::stepFrames(world, 3, kFrame);
    EXPECT_THAT(journal, IsEmpty());

    gate.setActive(true);
    EXPECT_THAT(journal, ElementsAre("gate.awake", "gate.onEnable"));
    journal.clear();
    world.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("gate.start", "gate.fixedUpdate", "gate.update", "gate.lateUpdate"));
}

TEST_F(ComponentLifecycle, ReactivationRunsOnEnableAgainButNotAwakeOrStart) {
    GameObject& door = world.create("Door");
    door.addComponent<HookRecorder>(journal, "door");
    world.step(kFrame);
    journal.clear();

    door.setActive(false);
    // A step while the door is inactive. It leaves no entries, so onDisable is followed directly
    // by onEnable below.
    world.step(kFrame);
    door.setActive(true);
    world.step(kFrame);

    EXPECT_THAT(journal, ElementsAre("door.onDisable", "door.onEnable", "door.fixedUpdate", "door.update",
                                     "door.lateUpdate"));
}

TEST_F(ComponentLifecycle, ActivationWakesEveryComponentNowActiveInTheSubtreeBeforeReturning) {
    GameObject& level = world.create("Level");
    level.setActive(false);
    GameObject& train = level.addChild("Train");
    train.addComponent<HookRecorder>(journal, "train");
    GameObject& cart = train.addChild("Cart");
    cart.addComponent<HookRecorder>(journal, "cart");
    cart.addComponent<HookRecorder>(journal, "coupling");
    GameObject& spare = level.addChild("Spare");
    spare.setActive(false);
    spare.addComponent<HookRecorder>(journal, "spare");
    // Confirms that building the tree under an inactive root woke nobody, so the entries checked
    // later come from the one setActive call.
    ASSERT_THAT(journal, IsEmpty());

    level.setActive(true);

    // Parents come before children and components follow the order they were added. Each gets
    // awake and onEnable together before the next one wakes. Spare's own flag is off, so it sleeps
    // on although its parent is now active.
    EXPECT_THAT(journal, ElementsAre("train.awake", "train.onEnable", "cart.awake", "cart.onEnable",
                                     "coupling.awake", "coupling.onEnable"));
    EXPECT_TRUE(cart.activeInHierarchy());
    EXPECT_FALSE(spare.activeInHierarchy());
}

TEST_F(ComponentLifecycle, DeactivationDisablesTheSubtreeAndItsChildrenReadInactive) {
    GameObject& level = world.create("Level");
    GameObject& train = level.addChild("Train");
    train.addComponent<HookRecorder>(journal, "train");
    GameObject& cart = train.addChild("Cart");
    cart.addComponent<HookRecorder>(journal, "cart");
    world.step(kFrame);
    journal.clear();

    level.setActive(false);
    EXPECT_THAT(journal, ElementsAre("train.onDisable", "cart.onDisable"));
    // Only the level's own flag changed. The cart keeps its own and reads inactive because of an
    // ancestor, so switching the level on again needs no record of who was active.
    EXPECT_TRUE(cart.activeSelf());
    EXPECT_FALSE(cart.activeInHierarchy());
    EXPECT_FALSE(train.activeInHierarchy());

    journal.clear();
    testsupport::stepFrames(world, 2, kFrame);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ComponentLifecycle, DisabledComponentIsAwakeButGetsNoEnableOrFrameHooksUntilEnabled) {
    GameObject& lamp = world.create("Lamp");
    lamp.setActive(false);
    auto& recorder = lamp.addComponent<HookRecorder>(journal, "lamp");
    // Done while the lamp is inactive, so the recorder is already disabled when its awake runs.
    recorder.setEnabled(false);
    lamp.setActive(true);
    world.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("lamp.awake"));
    EXPECT_FALSE(recorder.isActiveAndEnabled());

    journal.clear();
    recorder.setEnabled(true);
    EXPECT_THAT(journal, ElementsAre("lamp.onEnable"));
    world.step(kFrame);
    // The journal was not cleared after setEnabled, so onEnable is still its first entry. Start
    // was held back until this first frame in which the recorder is enabled.
    EXPECT_THAT(journal, ElementsAre("lamp.onEnable", "lamp.start", "lamp.fixedUpdate", "lamp.update",
                                     "lamp.lateUpdate"));
}

TEST_F(ComponentLifecycle, ComponentAddedDuringUpdateWakesAtOnceAndStartsOnTheNextFrame) {
    GameObject& depot = world.create("Depot");
    auto& script = depot.addComponent<ScriptedComponent>();
    script.onUpdate = [&](ScriptedComponent& self) {
        // True only while the script is alone on its object. Without this check another recorder
        // would be added in each frame.
        if (self.gameObject().components().size() == 1)
            self.gameObject().addComponent<HookRecorder>(journal, "late");
    };

    world.step(kFrame);
    // The recorder arrived in the middle of a frame and gets neither start nor lateUpdate from it,
    // although lateUpdate comes after update.
    EXPECT_THAT(journal, ElementsAre("late.awake", "late.onEnable"));

    journal.clear();
    world.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("late.start", "late.fixedUpdate", "late.update", "late.lateUpdate"));
}
