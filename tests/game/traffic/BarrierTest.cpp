// The crossing barrier the player taps, and the road vehicle that waits short of it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "game/traffic/Movement.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/WheelRotate.h"
#include "support/StepFrames.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The barrier swings towards the rotation of one of two marker objects: Up is tilted 80 degrees
// about z, and Down keeps the default rotation of 0.
class Barrier : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = world.create("Barrier");
        barrier = &object.addComponent<game::Movement>();
        barrier->RedLight = &object.addChild("Red");
        barrier->GreenLight = &object.addChild("Green");
        GameObject& up = world.create("Up");
        up.transform.setEulerAngles({0, 0, 80});
        barrier->targtUp = &up;
        barrier->targtDown = &world.create("Down");
        barrier->sound = &object.addComponent<engine::AudioSource>();
        barrier->sound->clip = "horn";
    }
    // inst is static while the barrier dies with this fixture's world, so the pointer is cleared
    // before the next test could follow it.
    void TearDown() override { game::Movement::inst = nullptr; }
    // Adding a half rounds to the nearest frame, so 1.0f / 60 gives one frame even if the product
    // falls just short of 1.
    void run(float seconds) { testsupport::stepFrames(world, int(seconds * 60 + 0.5f)); }

    engine::World world;
    game::Movement* barrier = nullptr;
};

TEST_F(Barrier, StartsRaisedWithItsSoundAndSwingsUp) {
    // count is static as well; a value other than 0 shows that the barrier's start resets it.
    game::Movement::count = 5;
    run(1.0f / 60);
    EXPECT_EQ(game::Movement::inst, barrier);
    EXPECT_EQ(game::Movement::count, 0);
    EXPECT_TRUE(barrier->isMouseUp);
    EXPECT_TRUE(barrier->GreenLight->activeSelf());
    EXPECT_FALSE(barrier->RedLight->activeSelf());
    EXPECT_TRUE(barrier->sound->isPlaying());
    run(4);
    EXPECT_NEAR(barrier->transform().eulerAngles().z, 80, 0.5f);
}

TEST_F(Barrier, EachTapTogglesItAndSetsTheTimeScaleToOne) {
    run(1.0f / 60);
    for (const bool raisedAfter : {false, true, false}) {
        // Silenced in each round, so that playing afterwards proves the tap started the sound
        // again.
        barrier->sound->stop();
        barrier->TimeSlow();
        EXPECT_FLOAT_EQ(world.time().timeScale(), 0.001f);
        barrier->Tap();
        EXPECT_EQ(barrier->isMouseUp, raisedAfter);
        EXPECT_EQ(barrier->GreenLight->activeSelf(), raisedAfter);
        EXPECT_EQ(barrier->RedLight->activeSelf(), !raisedAfter);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
        EXPECT_TRUE(barrier->sound->isPlaying());
    }
    run(4);
    EXPECT_NEAR(barrier->transform().eulerAngles().z, 0, 0.5f) << "lowered";
}

// Nothing here links the barrier to the TrafficManager, so the tap has to find the level itself.
// The first tap lowers the barrier and the second raises it, and both put the hints away.
TEST_F(Barrier, ATapOnEitherBarrierPutsAwayTheTrafficLevelsHints) {
    run(1.0f / 60);
    GameObject& controller = world.create("TrafficManager");
    auto& level = controller.addComponent<game::TrafficManager>();
    level.FirstIndicator = &world.create("FirstIndicator");
    level.SecondIndicator = &world.create("SecondIndicator");
    for (int tap = 0; tap < 2; ++tap) {
        level.FirstIndicator->setActive(true);
        level.SecondIndicator->setActive(tap == 1);
        barrier->Tap();
        EXPECT_FALSE(level.FirstIndicator->activeSelf());
        EXPECT_FALSE(level.SecondIndicator->activeSelf());
    }
}

TEST_F(Barrier, AVehicleWaitsBetweenThreeAndAHalfAndSevenUnitsOfALoweredBarrierAndGoesWhenItRises) {
    // The first frame sets the barrier raised, so the tap has to come after it or the start would
    // undo it.
    run(1.0f / 60);
    barrier->Tap();
    ASSERT_FALSE(barrier->isMouseUp);
    GameObject& car = world.create("Car");
    auto& path = car.addComponent<engine::PathFollower>();
    path.points = {{0, 0, -20}, {0, 0, 20}};
    path.speed = 5;
    auto& wheels = car.addComponent<game::WheelRotate>();
    wheels.barrierMovement = barrier;
    GameObject& wheel = car.addChild("Wheel");
    wheels.Wheels = {&wheel};
    path.startFollowing();
    // At 5 units a second the car covers the 13 units from -20 to the band's outer edge at -7 in
    // 2.6 s, so it should be standing by now.
    run(3);
    const float waiting = car.transform.position().z;
    EXPECT_GE(waiting, -7.01f);
    EXPECT_LE(waiting, -3.5f);
    EXPECT_FALSE(wheels.isRotate);
    const auto wheelTurn = wheel.transform.localRotation;
    run(1);
    // A car that never stopped would be at -5 after 3 s, which is inside the band too. Only this
    // unchanged position a second later proves that it waits.
    EXPECT_EQ(car.transform.position().z, waiting);
    EXPECT_EQ(wheel.transform.localRotation, wheelTurn) << "a standing car's wheels stand";
    barrier->Tap();
    run(2);
    EXPECT_TRUE(wheels.isRotate);
    // From about -7, two seconds at speed 5 bring it to about 3, past the barrier.
    EXPECT_GT(car.transform.position().z, 0) << "through, and past the band it keeps going";
}

}  // namespace
