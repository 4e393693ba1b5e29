/*
 * Checks a pool that is filled with inactive copies of one object when it is made. Taking switches
 * a copy on and giving back switches it off, and idle() counts those inside. Each copy has a
 * HookRecorder that writes to the fixture's journal, so the tests see exactly when a pooled object
 * wakes.
 */
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::HookRecorder;
using coretest::Journal;

namespace {

class Pooled : public testing::Test {
protected:
    Pooled() {
        // The original stands outside the world, so adding the recorder runs no hooks and each
        // test starts with an empty journal.
        original = World::copyTree(seed);
        original->addComponent<HookRecorder>(journal, "car");
    }
    GameObject seed{"Car"};
    std::unique_ptr<GameObject> original;
    Journal journal;
    // Declared last and so destroyed first, while the journal that its recorders point to still
    // exists.
    World world;
};

TEST_F(Pooled, FilledAsleepThenTakenAwakeAndGivenBackAsleep) {
    GameObject& road = world.create("Road");
    ObjectPool pool(world, *original, 3, &road);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.idle(), 3u);
    EXPECT_EQ(road.childCount(), 3u);
    EXPECT_TRUE(journal.empty()) << "nothing of a pooled object runs before it is taken";

    GameObject* car = pool.take();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car, road.child(0)) << "taken in the order made";
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"car.awake", "car.onEnable"}));
    EXPECT_EQ(pool.idle(), 2u);

    journal.clear();
    EXPECT_TRUE(pool.giveBack(*car));
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(journal, (Journal{"car.onDisable"}));
    EXPECT_EQ(pool.idle(), 3u);

    // Taken again: the same object, awake only once.
    journal.clear();
    EXPECT_EQ(pool.take(), car);
    EXPECT_EQ(journal, (Journal{"car.onEnable"}));
}

TEST_F(Pooled, ATakerPreparesTheObjectBeforeItWakes) {
    ObjectPool pool(world, *original, 2);
    GameObject* prepared = nullptr;
    // The callback gets the object while it is still inactive, so changes made there are in place
    // before awake and onEnable run.
    GameObject* car = pool.take([&](GameObject& object) {
        EXPECT_FALSE(object.activeSelf());
        EXPECT_TRUE(journal.empty()) << "nothing of it has run yet";
        object.name = "Prepared";
        prepared = &object;
    });
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car, prepared);
    EXPECT_EQ(car->name, "Prepared");
    EXPECT_TRUE(car->activeSelf());
    EXPECT_EQ(journal, (Journal{"car.awake", "car.onEnable"}));
    // Takes the second and last object, so the next call finds the pool empty.
    pool.take();
    bool asked = false;
    EXPECT_EQ(pool.take([&](GameObject&) { asked = true; }), nullptr);
    EXPECT_FALSE(asked) << "an empty pool prepares nothing";
}

TEST_F(Pooled, RunsOutAndRefusesWhatIsNotOutOfIt) {
    ObjectPool pool(world, *original, 2);
    GameObject* a = pool.take();
    GameObject* b = pool.take();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.take(), nullptr) << "every object is out";

    GameObject& stranger = world.create("Stranger");
    EXPECT_FALSE(pool.giveBack(stranger));
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_TRUE(pool.giveBack(*a));
    EXPECT_FALSE(pool.giveBack(*a)) << "given back twice";
    // Two objects were out and one came back; the refused second return must not count.
    EXPECT_EQ(pool.idle(), 1u);
}

TEST_F(Pooled, AnObjectDestroyedMeanwhileIsNeverHandedOutAgain) {
    ObjectPool pool(world, *original, 2);
    GameObject* first = pool.take();
    ASSERT_NE(first, nullptr);
    pool.giveBack(*first);
    // Destroyed from outside while it lies idle. One live object is left: the next take passes
    // over the dead one, and the take after that gets null.
    world.destroy(*first);
    world.step(1.0f / 60);
    GameObject* next = pool.take();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(pool.take(), nullptr);
}

}  // namespace
