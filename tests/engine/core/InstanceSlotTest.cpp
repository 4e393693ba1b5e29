/*
 * Checks that an InstanceSlot gives the live component and reads as null once that component is
 * gone, whether it was destroyed in a frame or went down with its World. The component fills two
 * static slots in awake, one under its own type and one under an interface, and the test follows
 * both.
 */
#include "engine/core/InstanceSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;

namespace {

// What a rig sees of its controller, as game/cameras sees the level.
class Level {
public:
    static inline InstanceSlot<Level> instance;
    virtual int number() const = 0;

protected:
    ~Level() = default;
};

class Controller : public Component, public Level {
public:
    static inline InstanceSlot<Controller> instance;
    int number() const override { return 7; }
    void awake() override {
        // The plain name means Controller's own slot, which hides the one inherited from Level, so
        // the other has to be qualified.
        instance = this;
        Level::instance = this;
    }
};

}  // namespace

TEST(InstanceSlot, ReadsTheLiveInstanceAndNullOnceItIsDestroyedEitherWay) {
    {
        World world;
        GameObject& object = world.create("GameManager");
        Controller& controller = object.addComponent<Controller>();
        EXPECT_EQ(Controller::instance.get(), &controller);
        EXPECT_EQ(Level::instance->number(), 7);

        world.destroy(object);  // hooks run: the end of the frame
        testsupport::stepFrames(world, 1);
        EXPECT_EQ(Controller::instance.get(), nullptr);
        EXPECT_FALSE(Level::instance);

        world.create("Again").addComponent<Controller>();
        EXPECT_TRUE(Controller::instance);
    }
    // The world went down without hooks.
    EXPECT_EQ(Controller::instance.get(), nullptr);
    EXPECT_EQ(Level::instance.get(), nullptr);
}
