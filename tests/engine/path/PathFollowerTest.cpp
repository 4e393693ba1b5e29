/*
 * Drives a car along waypoints with PathFollower and checks where it stands after a known time.
 * Each test sets a path and speed, calls startFollowing and steps frames, 60 to the second, so
 * distance is speed times seconds. Pausing, stopping, looping and a stopped clock change how that
 * distance builds up. Arrival is counted twice, by the probe named in onPathEnd and by a listener,
 * to show that both are told.
 */
#include "engine/path/PathFollower.h"

#include <gtest/gtest.h>

#include "PathProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/WaypointPath.h"
#include "support/StepFrames.h"

using namespace engine;
using pathtest::PathProbe;
using testsupport::stepFrames;

namespace {

// Compares each axis separately, since positions summed over many small steps are rarely exact.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An L-shaped road: 10 units along x, then 10 along z. One second is 50 fixed steps.
class Follower : public testing::Test {
protected:
    // The road set here has 20 units; at speed 5 that takes 4 seconds, the base for the numbers in
    // the tests below.
    Follower() {
        follower.setPath(std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        follower.setSpeed(5);
        follower.onPathEnd.push_back({&probe, "Arrived", {}});
        follower.addPathEndListener([this] { ++listened; });
    }

    World world;
    GameObject& car = world.create("Car");
    PathFollower& follower = car.addComponent<PathFollower>();
    PathProbe& probe = car.addComponent<PathProbe>();
    int listened = 0;
};

TEST_F(Follower, MovesAtItsSpeedFacingTheWayItGoes) {
    follower.startFollowing();
    stepFrames(world, 60);
    expectNear(car.transform.position(), {5, 0, 0});
    expectNear(car.transform.forward(), {1, 0, 0});
    stepFrames(world, 90);  // 2.5 s in: round the corner
    // 2.5 s at speed 5 is 12.5 units: 10 along x, then 2.5 along z.
    expectNear(car.transform.position(), {10, 0, 2.5f});
    expectNear(car.transform.forward(), {0, 0, 1});
    EXPECT_TRUE(follower.isMoving());
    // Points count from 0, so 2 is the last one, the end of the z leg.
    EXPECT_EQ(follower.targetPoint(), 2);
}

TEST_F(Follower, PausedAndResumedGoesOnFromWhereItStopped) {
    follower.startFollowing();
    stepFrames(world, 30);  // 0.5 s: 2.5 units
    follower.pause();
    const Vec3 stoppedAt = car.transform.position();
    expectNear(stoppedAt, {2.5f, 0, 0});
    // Two seconds of pause add no distance. After resuming, one second adds 5 units to the 2.5
    // already driven, giving 7.5.
    stepFrames(world, 120);
    EXPECT_FALSE(follower.isMoving());
    EXPECT_TRUE(follower.isPaused());
    expectNear(car.transform.position(), stoppedAt);

    follower.resume();
    stepFrames(world, 60);
    expectNear(car.transform.position(), {7.5f, 0, 0});
}

// Unlike pause, stop leaves nothing to resume: the car stays at the 2.5 units it had reached.
TEST_F(Follower, StoppedItDoesNotResume) {
    follower.startFollowing();
    stepFrames(world, 30);
    follower.stop();
    follower.resume();
    stepFrames(world, 60);
    EXPECT_FALSE(follower.isMoving());
    expectNear(car.transform.position(), {2.5f, 0, 0});
}

TEST_F(Follower, EndOfPathFiresOnceAndStaysAtTheLastPoint) {
    follower.startFollowing();
    stepFrames(world, 5 * 60);  // the road is 20 units: 4 s
    EXPECT_FALSE(follower.isMoving());
    expectNear(car.transform.position(), {10, 0, 10});
    EXPECT_EQ(probe.arrivals, 1);
    EXPECT_EQ(listened, 1);
    // A further second past the end must not raise the event again.
    stepFrames(world, 60);
    EXPECT_EQ(probe.arrivals, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(Follower, LoopingGoesRoundAndNeverEnds) {
    follower.loop = true;
    follower.startFollowing();
    // The lap is 10 + 10 + the diagonal back (14.142): 34.142 units, 6.828 s.
    stepFrames(world, 60 * 10);
    // A looping follower passes its last point without raising the end event, so no arrival is
    // counted.
    EXPECT_TRUE(follower.isMoving());
    EXPECT_EQ(probe.arrivals, 0);
    // 50 units in: one lap and 15.858 more, 5.858 units up the z leg.
    expectNear(car.transform.position(), {10, 0, 5.858f}, 1e-2f);
}

// startFollowing puts the car on the first point, and with a time scale of 0 the frames pass
// without moving it.
TEST_F(Follower, StandsStillWhileTimeIsStopped) {
    follower.startFollowing();
    world.time().setTimeScale(0);
    stepFrames(world, 60);
    expectNear(car.transform.position(), {0, 0, 0});
}

TEST_F(Follower, StartsOnTheStartPointOfAPathObject) {
    GameObject& road = world.create("Road");
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(0, 0, 8)})
        road.addChild("Point").transform.localPosition = p;
    // Moving the road shifts its points with it: local (0, 0, 4) becomes (100, 0, 4) in the world.
    road.transform.localPosition = {100, 0, 0};
    follower.setPath(road.addComponent<WaypointPath>());
    follower.setStartPoint(1);
    follower.startFollowing();
    // Checked before any frame is stepped, because startFollowing itself places the car on the
    // start point.
    expectNear(car.transform.position(), {100, 0, 4});
    // From z = 4 to z = 8 is 4 units, or 0.8 s at speed 5, so one second is enough to arrive.
    stepFrames(world, 60);
    EXPECT_EQ(probe.arrivals, 1);
    expectNear(car.transform.position(), {100, 0, 8});
}

TEST_F(Follower, ListedWaypointsComeInTheirListedOrder) {
    GameObject& a = world.create("A");
    GameObject& b = world.create("B");
    a.transform.localPosition = {0, 0, 3};
    b.transform.localPosition = {0, 0, -3};
    auto& path = world.create("Path").addComponent<WaypointPath>();
    // Listed against the order of creation, so that b coming first can only be due to the list.
    path.waypoints = {&b, &a};
    const std::vector<Vec3> expected{{0, 0, -3}, {0, 0, 3}};
    EXPECT_EQ(path.points(), expected);
}

TEST_F(Follower, AStartPointOffThePathIsAnErrorAndNothingMoves) {
    // The three waypoints have indices 0 to 2, so -1 and 3 are the nearest values outside.
    for (int start : {-1, 3}) {
        SCOPED_TRACE(start);
        // Cleared for each start value, so a message from the earlier pass cannot satisfy this
        // one.
        world.log().clear();
        follower.setStartPoint(start);
        follower.startFollowing();
        EXPECT_FALSE(follower.isMoving());
        EXPECT_TRUE(world.log().contains("Car (PathFollower): start point " + std::to_string(start) +
                                         " is outside the path of 3 waypoints"));
    }
}

// A yaw of 90 degrees faces +x. Straight up gives no horizontal direction to turn to, so that
// heading must remain.
TEST_F(Follower, GoingStraightUpKeepsItsHeading) {
    car.transform.setEulerAngles({0, 90, 0});
    follower.setPath(std::vector<Vec3>{{0, 0, 0}, {0, 10, 0}});
    follower.startFollowing();
    stepFrames(world, 60);
    EXPECT_NEAR(car.transform.position().y, 5, 1e-3f);
    expectNear(car.transform.forward(), {1, 0, 0});
}

// No speed is set here, so reaching z = 5 after one second also relies on the default being 5
// units a second.
TEST_F(Follower, PlayOnStartSetsOffByItself) {
    GameObject& train = world.create("Train");
    auto& own = train.addComponent<PathFollower>();
    own.points = {{0, 0, 0}, {0, 0, 10}};
    own.playOnStart = true;
    stepFrames(world, 60);
    EXPECT_TRUE(own.isMoving());
    EXPECT_NEAR(train.transform.position().z, 5, 1e-3f);
}

}  // namespace
