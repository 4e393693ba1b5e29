/*
 * Flies an object along a path with CameraPathAnimator and checks its position, its play state and
 * its end events. The rig is built inactive and configured first; activating it starts the flight,
 * unless playOnAwake is off. Stepping 60 frames passes one second, so positions follow from the
 * flight's duration. The end is observed both through the scene-style onPathEnd call on the probe
 * and through a code listener.
 */
#include "engine/path/CameraPathAnimator.h"

#include <gtest/gtest.h>

#include "PathProbe.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using pathtest::PathProbe;
using testsupport::stepFrames;

namespace {

// Returns the object so that a member initializer can switch it off before components are added;
// otherwise the flight could start before it has points.
GameObject& inactive(GameObject& object) {
    object.setActive(false);
    return object;
}

// A two-second flight along a straight line of three points, built inactive as a scene would hold it.
class Flight : public testing::Test {
protected:
    // Runs after all members are built, so flight and probe can be used here although they are
    // declared below.
    Flight() {
        flight.points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
        flight.duration = 2;
        flight.onPathEnd.push_back({&probe, "Arrived", {}});
        flight.addPathEndListener([this] { ++listened; });
    }

    World world;
    GameObject& rig = inactive(world.create("Rig"));
    CameraPathAnimator& flight = rig.addComponent<CameraPathAnimator>();
    PathProbe& probe = rig.addComponent<PathProbe>();
    int listened = 0;
};

// 20 units in 2 seconds: 60 frames reach z = 10. The next 90 go half a second past the end, where
// a second arrival would show.
TEST_F(Flight, PlaysWhenActivatedAndEndsOnceAtTheLastPoint) {
    rig.setActive(true);
    EXPECT_TRUE(flight.isPlaying());
    stepFrames(world, 60);
    EXPECT_NEAR(rig.transform.position().z, 10, 1e-2f);
    EXPECT_NEAR(rig.transform.forward().z, 1, 1e-3f);
    stepFrames(world, 90);
    EXPECT_FALSE(flight.isPlaying());
    EXPECT_NEAR(rig.transform.position().z, 20, 1e-4f);
    EXPECT_EQ(probe.arrivals, 1);
    EXPECT_EQ(listened, 1);
}

// After the rewind, 30 frames give z = 5, and 120 more run past the end for a second arrival.
TEST_F(Flight, RewindAndPlayFliesAgainFromTheStart) {
    rig.setActive(true);
    stepFrames(world, 150);
    flight.rewind();
    EXPECT_FALSE(flight.isPlaying());
    EXPECT_NEAR(rig.transform.position().z, 0, 1e-4f);
    EXPECT_EQ(flight.elapsed(), 0);
    flight.play();
    stepFrames(world, 30);
    EXPECT_NEAR(rig.transform.position().z, 5, 1e-2f);
    stepFrames(world, 120);
    EXPECT_EQ(probe.arrivals, 2);
    EXPECT_EQ(listened, 2);
}

// The 60 paused frames do not count: 30 before and 30 after make one second, so z = 10.
TEST_F(Flight, PauseHoldsItAndPlayGoesOn) {
    rig.setActive(true);
    stepFrames(world, 30);
    flight.pause();
    const float at = rig.transform.position().z;
    stepFrames(world, 60);
    EXPECT_EQ(rig.transform.position().z, at);
    flight.play();
    stepFrames(world, 30);
    EXPECT_NEAR(rig.transform.position().z, 10, 1e-2f);
}

// The path is 20 units long, so a speed of 10 gives 2 seconds.
TEST_F(Flight, SpeedSetsTheDurationWhenDurationIsZero) {
    flight.duration = 0;
    flight.speed = 10;
    flight.rewind();
    EXPECT_FLOAT_EQ(flight.flightDuration(), 2);
}

TEST_F(Flight, TargetsArePlacesReadWhenItRewinds) {
    GameObject& a = world.create("A");
    GameObject& b = world.create("B");
    b.transform.localPosition = {0, 6, 0};
    flight.targets = {&a, &b};
    flight.lookAt = &b;
    flight.playOnAwake = false;
    // Moved after being listed but before the rewind, so the flight must end at 8 and not at 6.
    b.transform.localPosition = {0, 8, 0};
    rig.setActive(true);
    flight.rewind();
    flight.play();
    stepFrames(world, 180);
    EXPECT_NEAR(rig.transform.position().y, 8, 1e-4f);
}

TEST_F(Flight, WithNothingToFlyAlongItSaysSoAndDoesNotPlay) {
    flight.points.clear();
    rig.setActive(true);
    EXPECT_FALSE(flight.isPlaying());
    EXPECT_TRUE(world.log().contains("Rig (CameraPathAnimator): has no points to fly along"));
    stepFrames(world, 5);
    EXPECT_EQ(probe.arrivals, 0);
}

// With a zero duration the speed has to set the time, so a zero speed is reported; the duration
// itself is not.
TEST_F(Flight, BadSceneDataBreaksItsRules) {
    flight.points.clear();
    flight.duration = 0;
    flight.speed = 0;
    RuleReport report;
    componentTypeOf<CameraPathAnimator>().check(flight, report);
    std::vector<std::string> fields;
    for (const auto& f : report.failures) fields.push_back(f.field);
    EXPECT_EQ(fields, (std::vector<std::string>{"Speed", "Points"}));
}

}  // namespace
