// A computer train crossing a driving level: the player's start trigger sets it off and turns the
// crossing signal red; its triggers stop or hide it, and its locomotive turns the signal green.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/career/GameManager.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"
#include "support/StepFrames.h"

namespace {

using engine::GameObject;
using game::TriggerType;

// A three-cart train with its locomotive's AIEngine and a signal, but no rails. The tests call the
// triggers' and the engine's methods directly, so nothing has to move or collide. The world owns
// the objects, and the raw pointers are valid as long as it lives.
class CrossingTrain : public ::testing::Test {
protected:
    void SetUp() override {
        trainObject = &world.create("AITrain");
        // Kept inactive while it is put together, so the controller and engine start up with the
        // carts and their link to each other already in place.
        trainObject->setActive(false);
        for (const char* name : {"Loco", "Wagon", "LastBogie"})
            trainObject->addChild(name).addComponent<game::TrackCart>();
        train = &trainObject->addComponent<game::AITrainController>();
        engine = &trainObject->child(0)->addComponent<game::AIEngine>();
        engine->aiTraincontroller = train;
        trainObject->setActive(true);
        // Gives the controller a frame to start up and collect its carts before a test looks at
        // them.
        testsupport::stepFrames(world, 1);

        GameObject& signalObject = world.create("Signal");
        signal = &signalObject.addComponent<game::Signal>();
        signal->RedLight = &signalObject.addChild("Red");
        signal->GreenLight = &signalObject.addChild("Green");
        // Starts from green, so that a test which finds the signal red knows the trigger turned
        // it.
        signal->GreeenSignal();
    }

    game::AITrigger& trigger(TriggerType type, GameObject* target = nullptr) {
        GameObject& o = world.create("Trigger");
        // Each trigger gets a place of its own, 100 units from the last and starting at x = 100,
        // which keeps them clear of each other and of the train at the origin.
        o.transform.setPosition({100.0f * static_cast<float>(++triggers_), 0, 0});
        o.addComponent<engine::BoxCollider>().isTrigger = true;
        auto& t = o.addComponent<game::AITrigger>();
        t.TriggerType = type;
        // Without a target the trigger names the fixture's own train.
        t.AITrain = target ? target : trainObject;
        t.SignalObj = signal;
        return t;
    }
    engine::Collider& colliderOf(game::AITrigger& t) {
        return *t.gameObject().getComponent<engine::Collider>();
    }

    engine::World world;
    GameObject* trainObject = nullptr;
    game::AITrainController* train = nullptr;
    game::AIEngine* engine = nullptr;
    game::Signal* signal = nullptr;

private:
    int triggers_ = 0;
};

TEST_F(CrossingTrain, FindsItsCartsAndLogsThem) {
    // The fixture never fills AllCarts: the controller finds the carts among its children and
    // links each back to itself.
    EXPECT_EQ(train->AllCarts.size(), 3u);
    EXPECT_TRUE(world.log().contains("all cars [Loco, Wagon, LastBogie]"));
    for (const auto& cart : train->AllCarts) EXPECT_EQ(cart->AITrainCont.get(), train);
}

TEST_F(CrossingTrain, StartTriggerSetsItOffAndTurnsTheSignalRed) {
    trigger(TriggerType::StartTrigger).StartAITrain();
    EXPECT_TRUE(train->Active);
    // No driving level in this scene: the junction multiplier.
    EXPECT_FLOAT_EQ(train->Accel, 1.0f);
    // Running carts have a drag of 0.3; stopping raises it to 5, as the next test shows.
    for (const auto& cart : train->AllCarts) EXPECT_FLOAT_EQ(cart->drag, 0.3f);
    EXPECT_TRUE(signal->SignalOn);
    EXPECT_TRUE(signal->RedLight->activeSelf());
    EXPECT_FALSE(signal->GreenLight->activeSelf());
}

// The steps build on one another. The train runs and the signal is red, so passing a start trigger
// must leave both as they are; the crossing trigger then clears the signal, and the stop trigger
// ends the run. Hiding comes last because it deactivates the object that carries the train.
TEST_F(CrossingTrain, LocomotiveReactsToEachTriggerType) {
    train->StartTrain();
    signal->RedSignal();
    engine->onTriggerEnter(colliderOf(trigger(TriggerType::StartTrigger)));
    EXPECT_TRUE(train->Active);
    EXPECT_TRUE(signal->SignalOn);

    engine->onTriggerEnter(colliderOf(trigger(TriggerType::CrosedTrigger)));
    EXPECT_FALSE(signal->SignalOn);

    engine->onTriggerEnter(colliderOf(trigger(TriggerType::StopTrigger)));
    EXPECT_FALSE(train->Active);
    EXPECT_FLOAT_EQ(train->Accel, 0);
    for (const auto& cart : train->AllCarts) EXPECT_FLOAT_EQ(cart->drag, 5);
    EXPECT_TRUE(world.log().contains("StopAITrain22"));

    engine->onTriggerEnter(colliderOf(trigger(TriggerType::SetFalseTrigger)));
    EXPECT_FALSE(trainObject->activeSelf());
}

// The locomotive that touches the trigger belongs to `train`, but the trigger names the other one.
// The stop has to follow the trigger's AITrain, not the train that drove through.
TEST_F(CrossingTrain, StopTriggerStopsTheTrainItNames) {
    GameObject& otherObject = world.create("OtherTrain");
    auto& other = otherObject.addComponent<game::AITrainController>();
    other.StartTrain();
    train->StartTrain();
    engine->onTriggerEnter(colliderOf(trigger(TriggerType::StopTrigger, &otherObject)));
    EXPECT_FALSE(other.Active);
    EXPECT_TRUE(train->Active);
}

// Computer trains crossing a driving level set off harder than junction traffic.
class CrossingInDrivingLevel : public CrossingTrain {
protected:
    // The base builds the train first. The level object is then assembled inactive, like the
    // train, so that its GameManager wakes with the player train and slider already assigned.
    void SetUp() override {
        CrossingTrain::SetUp();
        GameObject& root = world.create("GameManager");
        root.setActive(false);
        auto& level = root.addComponent<game::GameManager>();
        level.isTestMode = true;
        level.PlayerTrains.push_back(&world.create("PlayerTrain"));
        level.AccelSlider = &world.create("Accel").addComponent<engine::Slider>();
        root.setActive(true);
        testsupport::stepFrames(world, 1);
    }
};

TEST_F(CrossingInDrivingLevel, CrossingTrainsRunFasterInDrivingLevels) {
    train->StartTrain();
    // Twice the 1.0 that the same call gives in a scene without a GameManager.
    EXPECT_FLOAT_EQ(train->Accel, 2.0f);
}

// The whole crossing on real rails and the physics step: started, the train rolls to the crossing
// trigger, which turns the signal green, and on to the stop trigger, where it halts.
TEST(CrossingTrainOnRails, RunsToTheCrossingThenStops) {
    engine::World world;
    auto& rail = world.create("Rail").addComponent<game::Track>();
    // Long enough that the train, which halts before z = 130, never reaches the end.
    rail.length = 300;
    rail.acceleration.targetSpeed = 10;
    rail.acceleration.maxForce = 10;

    GameObject& trainObject = world.create("AITrain");
    trainObject.setActive(false);
    const char* names[] = {"Loco", "Wagon", "LastBogie"};
    for (int i = 0; i < 3; ++i) {
        GameObject& cart = trainObject.addChild(names[i]);
        // The carts stand at z = 20, 15 and 10, with the locomotive in front.
        cart.transform.setPosition({0, 0, 20.0f - 5.0f * i});
        cart.tag = "AITrain";
        cart.addComponent<game::TrackCart>();
        cart.addComponent<engine::BoxCollider>();
    }
    auto& train = trainObject.addComponent<game::AITrainController>();
    trainObject.child(0)->addComponent<game::AIEngine>().aiTraincontroller = &train;
    trainObject.setActive(true);
    testsupport::stepFrames(world, 1);
    // Comes after the frame in which the controller collects its carts, so they are known when the
    // track is handed over.
    train.SetTrack(rail);

    GameObject& signalObject = world.create("Signal");
    auto& signal = signalObject.addComponent<game::Signal>();
    auto place = [&](const char* name, float z, TriggerType type) -> game::AITrigger& {
        GameObject& o = world.create(name);
        o.transform.setPosition({0, 0, z});
        auto& box = o.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // Two units long on the track: the box at 60 covers z from 59 to 61.
        box.size = {4, 4, 2};
        auto& t = o.addComponent<game::AITrigger>();
        t.TriggerType = type;
        t.AITrain = &trainObject;
        t.SignalObj = &signal;
        return t;
    };
    // Lies behind the train, which runs towards larger z and so never touches it. The test sets it
    // off by hand.
    game::AITrigger& starter = place("Starter", -50, TriggerType::StartTrigger);
    place("Crossing", 60, TriggerType::CrosedTrigger);
    place("Stop", 120, TriggerType::StopTrigger);

    testsupport::stepFrames(world, 30);
    // Half a minute's worth of nothing is not needed: 30 frames are enough to show that the rail's
    // acceleration does not move a train that has not been started.
    EXPECT_NEAR(trainObject.child(0)->transform.position().z, 20, 0.01);

    starter.StartAITrain();
    EXPECT_TRUE(signal.SignalOn);
    // The locomotive's position, read afresh at each call. The loops that use it also stop at 30
    // seconds of world time, so a stuck train fails the checks instead of hanging the test.
    const auto lead = [&] { return trainObject.child(0)->transform.position().z; };
    while (lead() < 50 && world.time().time < 30) testsupport::stepFrames(world, 1);
    // At about 50 the locomotive is still short of the crossing trigger, so the signal must be
    // red; by 70 it has passed and the signal must have cleared.
    EXPECT_TRUE(signal.SignalOn);
    while (lead() < 70 && world.time().time < 30) testsupport::stepFrames(world, 1);
    EXPECT_FALSE(signal.SignalOn);
    testsupport::stepFrames(world, 60 * 20);
    EXPECT_FALSE(train.Active);
    EXPECT_TRUE(world.log().contains("StopAITrain22"));
    const float stoppedAt = lead();
    // The range allows for the locomotive's collider touching the box before its centre reaches
    // 120, and for the distance it rolls while drag brings it to a halt.
    EXPECT_GT(stoppedAt, 115);
    EXPECT_LT(stoppedAt, 130);
    testsupport::stepFrames(world, 60);
    // Another 60 frames without movement show that it has come to rest and is not still creeping.
    EXPECT_FLOAT_EQ(lead(), stoppedAt);
}

}  // namespace
