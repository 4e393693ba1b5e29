// The player's train controller and the control chain from the level controller's buttons to the carts.

#include <gtest/gtest.h>

#include <cmath>

#include "game/career/HeliChasingControl.h"
#include "support/RailScene.h"

namespace railtest {
namespace {

// The line is laid in SetUp, but the train comes with drive(), so a test can build its own train
// instead or work without a level controller.
class TrainControls : public RailScene {
protected:
    game::Track* line = nullptr;
    game::TrainController* train = nullptr;

    void SetUp() override {
        RailScene::SetUp();
        line = &straight("Line", Vec3(0), 500);
        tracks->GameTracks.push_back(line);
    }
    void drive(int carts = 3) {
        train = &playerTrain(*line, Vec3(0, 0, 250), carts, 4);
        run(0.06f);
    }
    game::TrackCart& cart(int i) { return *train->AllCarts[i]; }
};

// The root stays inactive until the carts are below it, since the controller collects them on
// activation. One cart hangs directly under the root and two under a nested object, so finding all
// three shows that the search goes deeper than the direct children.
TEST_F(TrainControls, CollectsEveryCartBelowItInHierarchyOrder) {
    GameObject& root = world.create("Train");
    root.setActive(false);
    auto front = addCarts(root, *line, Vec3(0, 0, 50), 1, 4);
    GameObject& rear = root.addChild("Rear");
    auto back = addCarts(rear, *line, Vec3(0, 0, 50), 2, 4);
    auto& controller = root.addComponent<game::TrainController>();
    root.setActive(true);
    ASSERT_EQ(controller.AllCarts.size(), 3u);
    EXPECT_EQ(controller.AllCarts[0], front[0]);
    EXPECT_EQ(controller.AllCarts[1], back[0]);
    EXPECT_EQ(controller.AllCarts[2], back[1]);
    EXPECT_EQ(controller.FirstCart, front[0]);
    for (const auto& c : controller.AllCarts) EXPECT_EQ(c->TrainCont, &controller);
    EXPECT_TRUE(front[0]->isFirstCart);
    EXPECT_FALSE(back[0]->isFirstCart);
}

// Accel stays positive in reverse and is half the slider, 0.8 / 2 = 0.4; the direction is kept
// apart, on the track's acceleration. Toggling again restores the full 0.8 without the slider
// being touched.
TEST_F(TrainControls, ReverseHalvesTheAcceleratorAndRunsTheTrainBackward) {
    drive();
    accelerator->setValue(0.8f);
    run(0.02f);
    EXPECT_FLOAT_EQ(train->Accel, 0.8f);
    level->ToggeleReverse();
    run(0.02f);
    EXPECT_FLOAT_EQ(train->Accel, 0.4f);
    EXPECT_EQ(line->acceleration.direction, game::DriveDirection::Backward);
    run(2);
    EXPECT_LT(cart(0).Speed, 0);
    EXPECT_LT(cart(0).Distance, 250);
    level->ToggeleReverse();
    run(0.02f);
    EXPECT_FLOAT_EQ(train->Accel, 0.8f);
    EXPECT_EQ(line->acceleration.direction, game::DriveDirection::Forward);
}

// The cap is applied again while the brake is held, so a slider dragged back up to 0.7 returns to
// 0.1. It is an upper bound: 0.05 stays.
TEST_F(TrainControls, HeldBrakeKeepsTheSliderAtMostOneTenth) {
    drive();
    accelerator->setValue(0.9f);
    level->Brake(true);
    run(0.02f);
    EXPECT_FLOAT_EQ(accelerator->value(), 0.1f);
    accelerator->setValue(0.7f);
    run(0.02f);
    EXPECT_FLOAT_EQ(accelerator->value(), 0.1f);
    accelerator->setValue(0.05f);
    run(0.02f);
    EXPECT_FLOAT_EQ(accelerator->value(), 0.05f);
    // At most, not equal: while braking the train also eases Accel down by itself.
    EXPECT_LE(train->Accel, 0.05f);
    level->Brake(false);
    accelerator->setValue(0.7f);
    run(0.02f);
    EXPECT_FLOAT_EQ(accelerator->value(), 0.7f);
    EXPECT_FLOAT_EQ(train->Accel, 0.7f);
}

TEST_F(TrainControls, BrakingEasesTheDriveAndCreepsTheDragUntilReleased) {
    // Without a level controller nothing rewrites Accel, so the train's own easing shows.
    GameObject& root = world.create("Train");
    root.setActive(false);
    addCarts(root, *line, Vec3(0, 0, 50), 2, 4);
    auto& controller = root.addComponent<game::TrainController>();
    root.setActive(true);
    controller.Accel = 1;
    controller.Brake(true);
    EXPECT_TRUE(controller.Braking);
    testsupport::stepFrames(world, 10);
    // Each frame keeps 95 percent of Accel, so ten frames leave about 0.599.
    EXPECT_NEAR(controller.Accel, std::pow(0.95f, 10), 1e-4f);
    float drag = 0.3f;
    // The drag closes 0.0002 of its gap to 2 per frame: it gains about 0.00034 at first and stands
    // near 0.3034 after ten.
    for (int i = 0; i < 10; ++i) drag += (2 - drag) * 0.0002f;
    for (const auto& c : controller.AllCarts) EXPECT_NEAR(c->drag, drag, 1e-6f);
    // Release puts the drag back to 0.3 at once, but Accel stays where braking left it; the easing
    // merely stops.
    controller.Brake(false);
    EXPECT_FALSE(controller.Braking);
    for (const auto& c : controller.AllCarts) EXPECT_FLOAT_EQ(c->drag, 0.3f);
    testsupport::stepFrames(world, 10);
    EXPECT_NEAR(controller.Accel, std::pow(0.95f, 10), 1e-4f);
}

TEST_F(TrainControls, StopResetAndStabilizeReachEveryCart) {
    struct Case {
        const char* what;
        void (*operate)(game::TrainController&);
        float drag;
    };
    const Case cases[] = {
        {"StopTrain", [](game::TrainController& t) { t.StopTrain(); }, 5},
        {"ResetTrain", [](game::TrainController& t) { t.ResetTrain(); }, 5},
        {"StabilizeTrain", [](game::TrainController& t) { t.StabilizeTrain(); }, 0.3f},
    };
    drive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set afresh for each case, as StopTrain and ResetTrain leave the drag at 5. No frame is
        // run after the call: it acts on the carts at once.
        for (const auto& each : train->AllCarts) {
            each->Speed = 2;
            each->drag = 0.3f;
        }
        c.operate(*train);
        for (const auto& each : train->AllCarts) {
            EXPECT_EQ(each->Speed, 0);
            EXPECT_FLOAT_EQ(each->drag, c.drag);
        }
    }
}

// FollowHeli decides whether helicopters set off at all, and the level's PoliceHeli then picks
// police or army; with FollowHeli off, PoliceHeli has no effect. The choice is made as the train
// object is activated, so each case turns the train and helicopters off and sets the level's flags
// before turning the train on.
TEST_F(TrainControls, HelicoptersSetOffWithTheTrainWhenTheLevelHasThem) {
    struct Case {
        bool follow, police;
        bool policeOut, armyOut;
    };
    const Case cases[] = {{true, true, true, false}, {true, false, false, true}, {false, true, false, false}};
    drive();
    GameObject& police = world.create("PoliceHeli");
    GameObject& army = world.create("ArmyHeli");
    GameObject& target = world.create("ChaseTarget");
    train->PoliceHeli = {&police.addComponent<game::HeliChasingControl>()};
    train->ArmyHeli = {&army.addComponent<game::HeliChasingControl>()};
    train->FollowTargets = {&target};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "follow " << c.follow << " police " << c.police);
        police.setActive(false);
        army.setActive(false);
        train->gameObject().setActive(false);
        level->FollowHeli = c.follow;
        level->PoliceHeli = c.police;
        train->gameObject().setActive(true);
        EXPECT_EQ(police.activeSelf(), c.policeOut);
        EXPECT_EQ(army.activeSelf(), c.armyOut);
        const auto* sent = c.policeOut ? train->PoliceHeli[0].get()
                           : c.armyOut ? train->ArmyHeli[0].get()
                                       : nullptr;
        // The helicopter sent gets its target from FollowTargets in the same activation.
        if (sent) {
            EXPECT_EQ(sent->TargetObj.get(), &target);
        }
    }
}

}  // namespace
}  // namespace railtest
