// A road vehicle of a traffic level: it halts for what its ray meets and waits a moment after the
// way clears, halts when its sensor meets another vehicle, counts once a run, leaves the road at
// its end, wrecks on a train, and blocks the entry point it stands on.
#include <gtest/gtest.h>

#include <algorithm>

#include "TrafficScene.h"
#include "game/traffic/AiDetector.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using testsupport::TrafficScene;

// Tests drive the vehicle in two ways: by letting frames run, so that it meets what stands on its
// road, or by calling a trigger handler directly with a volume placed off the road.
class Vehicle : public ::testing::Test {
protected:
    // The first vehicle, driving entry 0's road (+z from z = -60) from the start, alone.
    game::VehControl& drive() {
        level().MaxCarsAtTime = 1;
        scene.run(1.0f / 60);
        level().SpawnCar();  // fills the bag
        // With the other entries marked occupied, entry 0 is the one left to spawn at. No frame
        // runs inside the loop, which repeats until the vehicle that comes out is the first one.
        for (auto* point : scene.all) point->isOccupied = point != scene.all[0];
        while (!car().gameObject().activeSelf()) level().SpawnCar();
        // Cleared again so that a test sees an entry occupied because of the vehicle itself, not
        // because of this setup.
        for (auto* point : scene.all) point->isOccupied = false;
        return car();
    }
    game::TrafficManager& level() { return *scene.level; }
    game::VehControl& car() { return *scene.vehicles[0]; }
    float z() { return car().transform().position().z; }
    // Seconds from the way clearing until the vehicle moves again, to a frame.
    float waitAfterClearing(GameObject& blocker) {
        blocker.setActive(false);
        // The cap of 600 frames is 10 s, so a vehicle that never moves again returns 10, which is
        // above the longest wait any case allows.
        int frames = 0;
        while (!car().moving() && frames < 600) {
            scene.run(1.0f / 60);
            ++frames;
        }
        return float(frames) / 60;
    }

    TrafficScene scene;
};

TEST_F(Vehicle, DrivesItsEntryPointsPathAtFiveUnitsASecondWithItsWheelsTurning) {
    drive();
    ASSERT_EQ(car().path.get(), scene.all[0]->path.get());
    EXPECT_FLOAT_EQ(car().SP->speed, 5);
    // `auto` drops any reference, so this is a copy of the pose and can be compared after the
    // wheel has turned.
    const auto wheel = car().Wheels[0]->transform.localRotation;
    scene.run(2);
    // 2 s at 5 units a second is 10 units, from -60 to -50; the tolerance of 0.2 is a little over
    // two frames of driving.
    EXPECT_NEAR(z(), -50, 0.2f);
    EXPECT_NE(car().Wheels[0]->transform.localRotation, wheel);
}

// `longest` is the upper end of the wait in seconds; the lower end, 0.5 s, is the same for both
// cases.
struct WaitCase {
    const char* name;
    int layer;
    float longest;
};

// Vehicle is already a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would add a second Test base.
class HaltedVehicle : public Vehicle, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(HaltedVehicle, StaysHaltedWhileBlockedThenWaitsWithinItsRangeOnceClear) {
    const WaitCase c = GetParam();
    drive();
    float shortest = 10, longest = 0;
    // One blocker after another down the road, each met, held for a while, then taken away.
    for (int i = 0; i < 8; ++i) {
        GameObject& arm = scene.blocker(z() + 8, c.layer);
        // 2.5 s would carry it 12.5 units, past the arm 8 units ahead, so standing still here
        // means that the arm stopped it.
        scene.run(2.5f);
        ASSERT_FALSE(car().moving()) << "halted before the arm";
        const float standing = z();
        const auto wheel = car().Wheels[0]->transform.localRotation;
        // 3 s outlasts the longest wait of 1.5 s, so a wait running down behind the arm would have
        // ended and moved the vehicle.
        scene.run(3);
        EXPECT_EQ(z(), standing) << "the wait does not run down while the way is blocked";
        EXPECT_EQ(car().Wheels[0]->transform.localRotation, wheel) << "a standing vehicle's wheels stand";
        const float wait = waitAfterClearing(arm);
        shortest = std::min(shortest, wait);
        longest = std::max(longest, wait);
        scene.world.destroy(arm);
        scene.run(0.5f);
    }
    // Counting whole frames can only lengthen a measured wait, so the upper bound gets a frame of
    // slack and the lower one none.
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, c.longest + 1.0f / 60);
    // 0.05 s is three frames, more than rounding to a frame could produce from one fixed wait.
    EXPECT_GT(longest - shortest, 0.05f) << "the wait is drawn anew each time";
}

INSTANTIATE_TEST_SUITE_P(Blockers, HaltedVehicle,
                         ::testing::Values(WaitCase{"ABarrier", TrafficScene::barrierLayer, 1.0f},
                                           WaitCase{"AnotherVehicle", game::VehControl::vehicleLayer, 1.5f}),
                         testsupport::caseName<WaitCase>);

TEST_F(Vehicle, ItsRayPassesWhatIsOnNoLayerItHaltsFor) {
    drive();
    scene.blocker(z() + 8, 3);
    // 15 units of driving end near -45, well past the blocker at -52.
    scene.run(3);
    EXPECT_TRUE(car().moving());
    EXPECT_GT(z(), -46);
}

TEST_F(Vehicle, ItsSensorHaltsItForAnotherVehicleButNotForItselfOrAnythingElse) {
    drive();
    GameObject& sensor = car().gameObject().addChild("Sensor");
    auto& detector = sensor.addComponent<game::AiDetector>();
    detector.VSc = &car();
    // Calls the handler directly, so the volumes can stand far from the road, where the vehicle's
    // own ray does not meet them and cannot be what halts it.
    const auto meet = [&](GameObject& other) {
        auto* collider = other.getComponent<engine::Collider>();
        detector.onTriggerEnter(*collider);
    };
    meet(car().gameObject());
    EXPECT_TRUE(car().moving()) << "its own body";
    GameObject& post = scene.volume("Post", "Untagged", {100, 0, 100});
    meet(post);
    EXPECT_TRUE(car().moving());
    GameObject& other = scene.volume("Other", "TrafficCar", {100, 0, 100});
    meet(other);
    EXPECT_FALSE(car().moving());
    EXPECT_GE(car().stopTime(), 0.5f);
    EXPECT_LT(car().stopTime(), 1.5f);
    // Just over the 1.5 s limit, so whichever wait was drawn has run down.
    scene.run(1.6f);
    EXPECT_TRUE(car().moving()) << "it drives on once the wait has run down";
    GameObject& tagged = scene.volume("Traffic", "Traffic", {100, 0, 100});
    scene.run(1.6f);
    meet(tagged);
    EXPECT_FALSE(car().moving());
}

TEST_F(Vehicle, CountsOnceARunWhenItLeavesACountingLineWhateverItPasses) {
    level().Levels[0].TotalCarsToCross = 10;
    drive();
    scene.volume("Counter1", "Counter", {0, 0, -40});
    scene.volume("Counter2", "Counter", {0, 0, -30});
    scene.volume("NotACounter", "Untagged", {0, 0, -20});
    scene.run(1.5f);
    EXPECT_EQ(level().VehiclesPass, 0) << "counted when it leaves the line, not when it meets it";
    // 8.5 s in all brings it to about -17.5, beyond both counters and the untagged volume at -20.
    scene.run(7);
    EXPECT_EQ(level().VehiclesPass, 1);
    EXPECT_EQ(level().ObjectiveShow->text, "Traffic 1/10");
    const auto& lines = scene.world.log().lines();
    // Two counters were crossed, so a single log line shows that the second was ignored, not
    // merely left out of the total.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Counting "; }),
              1);
}

TEST_F(Vehicle, LeavesTheRoadAtItsEndAndAnotherVehicleTakesItsPlace) {
    drive();
    level().MaxCarsAtTime = 0;  // nothing takes its place yet
    GameObject& end = scene.volume("RoadEnd", "StopPoint", {0, 0, -45});
    // The end is 15 units away, 3 s of driving; the extra half second lets it get there.
    scene.run(3.5f);
    EXPECT_FALSE(car().gameObject().activeSelf()) << "it drove into the end of the road";
    EXPECT_FALSE(car().SP->isMoving());
    EXPECT_EQ(scene.vehiclesOnTheRoad(), level().TotalCarsInScene);

    // Met again with a bag that hands out entry 1 next: its place goes to a vehicle off the road.
    level().MaxCarsAtTime = 1;
    // A spawn may put no vehicle out, so a few are tried. Whichever vehicle comes out is then
    // looked up, as it need not be the first.
    for (int i = 0; i < 4 && scene.vehiclesOnTheRoad() == 0; ++i) level().SpawnCar();
    const auto out = std::find_if(scene.vehicles.begin(), scene.vehicles.end(),
                                  [](auto* v) { return v->gameObject().activeSelf(); });
    ASSERT_NE(out, scene.vehicles.end());
    game::VehControl& next = **out;
    level().P = {scene.all[1], scene.all[2]};
    // The count goes from 1 to 0 and back to 1: with a maximum of 1, the leaving vehicle has to be
    // taken off before another can be let in.
    next.onTriggerEnter(*end.getComponent<engine::Collider>());
    // Given back to the pool, and taken again at once (the pool hands out the last given back).
    EXPECT_EQ(level().TotalCarsInScene, 1);
    ASSERT_EQ(scene.vehiclesOnTheRoad(), 1);
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_EQ(next.path.get(), scene.all[1]->path.get()) << "placed at entry 1";
    EXPECT_NEAR(next.transform().position().x, 40, 0.01f);
}

TEST_F(Vehicle, TouchingATrainWrecksItPlaysTheAccidentOnceAndFailsTheLevel) {
    drive();
    scene.run(0.5f);
    GameObject& train = scene.volume("Train", "Player", {100, 0, 100});
    car().onTriggerEnter(*train.getComponent<engine::Collider>());
    EXPECT_TRUE(car().wrecked());
    EXPECT_FALSE(car().gameObject().getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(car().MainObject->activeSelf());
    EXPECT_TRUE(car().DestroyedObj->activeSelf());
    EXPECT_TRUE(level().failed());
    EXPECT_TRUE(car().Accident->isPlaying());
    const float at = z();
    scene.run(0.2f);
    // Read after 0.2 s of sound, so a restart by the second touch would show as a playback time
    // back near 0.
    const double played = car().Accident->playbackTime();
    car().onTriggerEnter(*train.getComponent<engine::Collider>());
    EXPECT_GE(car().Accident->playbackTime(), played) << "the accident is not started again";
    // Long enough for a moving vehicle to cover 10 units, and for the failed panel, which is
    // checked only now although the level counts as failed at once.
    scene.run(2);
    EXPECT_EQ(z(), at) << "the wreck stays where it was hit";
    EXPECT_TRUE(scene.failedPanel->activeSelf());
}

TEST_F(Vehicle, AnythingThatTouchesNoTrainLeavesItWhole) {
    drive();
    GameObject& finish = scene.volume("Finish", "Finish", {100, 0, 100});
    GameObject& other = scene.volume("Other", "TrafficCar", {100, 0, 101});
    // The harmless touch has to come first: after a wreck, `wrecked()` could no longer tell
    // whether this one did anything.
    car().onTriggerEnter(*other.getComponent<engine::Collider>());
    EXPECT_FALSE(car().wrecked());
    car().onTriggerEnter(*finish.getComponent<engine::Collider>());
    EXPECT_TRUE(car().wrecked()) << "what a vehicle must not touch is tagged Player or Finish";
}

TEST_F(Vehicle, TheEntryPointItStandsOnIsOccupiedUntilItDrivesOff) {
    drive();
    // After 0.1 s it has moved only half a unit and still stands on its entry point; the 2 s below
    // take it 10 units further.
    scene.run(0.1f);
    EXPECT_TRUE(scene.all[0]->isOccupied);
    EXPECT_FALSE(scene.all[1]->isOccupied);
    scene.run(2);
    EXPECT_FALSE(scene.all[0]->isOccupied);
}

}  // namespace
