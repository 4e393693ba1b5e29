// A copy of a moving follower (a template instantiated from a running object) waits to be started;
// the original drives on, also after the copy is gone.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

TEST(LiveCopy, ACopiedFollowerStandsStillAndTheOriginalDrivesOn) {
    World world;
    GameObject& car = world.create("Car");
    PathFollower& original = car.addComponent<PathFollower>();
    original.setPath(std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}});
    original.setSpeed(5);
    int arrivals = 0;
    original.addPathEndListener([&] { ++arrivals; });
    original.startFollowing();
    stepFrames(world, 60);
    ASSERT_NEAR(car.transform.position().x, 5, 1e-3f);

    GameObject& copyObject = world.instantiate(car);
    PathFollower& copy = *copyObject.getComponent<PathFollower>();
    EXPECT_FALSE(copy.isMoving());
    stepFrames(world, 6);
    EXPECT_NEAR(copyObject.transform.position().x, 5, 1e-3f);
    world.destroy(copyObject);

    EXPECT_TRUE(original.isMoving());
    stepFrames(world, 60);
    EXPECT_NEAR(car.transform.position().x, 10, 1e-3f);
    EXPECT_EQ(arrivals, 1);
}
