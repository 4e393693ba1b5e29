#include "engine/core/Transient.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

struct Holder {
    int data = 0;
    Transient<int, -1> index;
    Transient<std::vector<int>> list;
    Transient<std::optional<int>> finger;
};

// Counts frames in a coroutine it keeps the handle of, as a controller keeps its pop-up's.
class Ticker : public Component {
public:
    int Step = 1;
    int ticks = 0;

    void begin() { running_ = startCoroutine(tick()); }
    bool running() const { return bool(running_.get()); }
    void end() { stopCoroutine(running_.get()); }

    void onDestroy() override {
        if (running_.get()) stopCoroutine(running_.get());
    }

private:
    Coroutine tick() {
        for (;;) {
            ticks += Step;
            co_await nextFrame();
        }
    }
    Transient<CoroutineHandle> running_;
};

TRACKSIDE_COMPONENT(Ticker) {
    t.field("Step", &Ticker::Step);
}

}  // namespace

TEST(Transient, ACopyStartsAtTheStartingValueAndTheOriginalKeepsItsState) {
    Holder original;
    original.data = 7;
    original.index = 3;
    original.list->push_back(1);
    original.finger = 2;
    const Holder copy = original;
    EXPECT_EQ(copy.data, 7);
    EXPECT_EQ(copy.index.get(), -1);
    EXPECT_TRUE(copy.list->empty());
    EXPECT_FALSE(copy.finger->has_value());
    EXPECT_EQ(original.index.get(), 3);
    EXPECT_EQ(original.list.get(), std::vector<int>{1});
    EXPECT_EQ(original.finger.get(), 2);
}

// A copy of a live component carries its fields, not its lifecycle or its running coroutine:
// destroying the copy must not stop the original's work, which is stopped by handle.
TEST(Transient, ACopyOfALiveComponentNeitherSharesNorStopsTheOriginalsCoroutine) {
    World world;
    GameObject& object = world.create("Clock");
    Ticker& original = object.addComponent<Ticker>();
    original.Step = 2;
    original.begin();
    stepFrames(world, 3);
    ASSERT_TRUE(original.running());

    GameObject& copyObject = world.instantiate(object);
    Ticker& copy = *copyObject.getComponent<Ticker>();
    EXPECT_EQ(copy.Step, 2);
    EXPECT_FALSE(copy.running());
    EXPECT_EQ(copy.ticks, original.ticks);  // a plain field, copied as it is

    world.destroy(copyObject);
    const int before = original.ticks;
    stepFrames(world, 3);
    EXPECT_EQ(original.ticks, before + 6);
    EXPECT_TRUE(original.isActiveAndEnabled());

    original.end();
    stepFrames(world, 1);
    EXPECT_EQ(original.ticks, before + 6);
}
