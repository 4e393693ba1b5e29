// The junction trains: placing and livery, the boost, the stop zone before a signal, and the
// collision sensor that loses the level.
#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "engine/physics/Collider.h"
#include "game/junction/AiTrainStop.h"
#include "game/junction/Signal_Train.h"

namespace {

using engine::GameObject;
using junctiontest::JunctionLevel;
using junctiontest::Train;

// The level is started in `SetUp` with no spawners named, so the tests put trains on the line by
// hand and choose the distances between them. Each test then steps time itself.
class Trains : public JunctionLevel {
protected:
    void SetUp() override {
        JunctionLevel::SetUp();
        level(9, 9);
        startLevel();
    }
    // Places the train with its leader `along` the line, as a spawner does.
    void place(const Train& t, float along) {
        GameObject& point = world.create("Point");
        point.transform.setPosition({0, 0, along});
        // The point and the first track have to be set before the train is activated, because
        // activation is what places it.
        auto* placing = t.root().getComponent<game::TestTractSet>();
        placing->SpawnPoint = &point;
        placing->FirstTrack = line;
        t.root().setActive(true);
    }
    game::Signal_Train& signalWithStopZone(float along) {
        GameObject& object = layoutObject("Signal");
        auto& signal = object.addComponent<game::Signal_Train>();
        signal.RedLight = &object.addChild("Red");
        signal.GreenLight = &object.addChild("Green");
        object.setActive(true);
        // The zone is 3 long and centred on `along`, so its near edge lies 1.5 before that
        // position.
        volume("StopZone", along, 3).addComponent<game::AiTrainStop>().Train_Signal = &signal;
        return signal;
    }
};

TEST_F(Trains, APlacedTrainStartsAtItsPointOnTheFirstTrackWithItsPartsInPlace) {
    Train t = train("A", 2);
    auto& livery = *t.root().getComponent<game::TrainRandomSelect>();
    for (const char* body : {"Red", "Blue"}) {
        livery.Engines.emplace_back(&t.carts[0]->gameObject().addChild(body));
        livery.Bogi1.emplace_back(&t.carts[1]->gameObject().addChild(body));
    }
    // Left from an earlier run far along the line.
    t.carts[2]->gameObject().transform.localPosition = {0, 0, 90};
    place(t, 50);
    EXPECT_TRUE(t.controller->Active);
    EXPECT_FLOAT_EQ(t.root().transform.position().z, 50);
    // The carts stand 5 apart, so with the leader at 50 the third is at 50 - 2 * 5 = 40. The stale
    // local offset of 90 must not survive the placing.
    EXPECT_FLOAT_EQ(t.carts[2]->gameObject().transform.position().z, 40);
    for (const auto* cart : t.carts) EXPECT_EQ(cart->CurrentTrack.get(), line);
    // One livery, the same on the locomotive and its wagon.
    const bool first = livery.Engines[0]->activeSelf();
    // The test does not assume which body is picked, only that exactly one of the two shows and
    // that the wagon agrees with the locomotive.
    EXPECT_NE(first, livery.Engines[1]->activeSelf());
    EXPECT_EQ(livery.Bogi1[0]->activeSelf(), first);
    run(3);
    EXPECT_GT(t.lead().Distance, 51);
    // The gap of 5 has to hold while the train moves, not just when it is placed.
    EXPECT_NEAR(t.lead().Distance - t.carts[1]->Distance, 5, 1e-3);
    // Off again, it stands.
    t.root().setActive(false);
    EXPECT_FALSE(t.controller->Active);
    EXPECT_FLOAT_EQ(t.lead().Speed, 0);
}

TEST_F(Trains, TheBoostDrivesEveryRunningTrainHarderUntilItIsLetGo) {
    Train a = train("A"), b = train("B");
    place(a, 50);
    place(b, 150);
    manager->OnBoostDown();
    // One frame is enough for the boost to reach both controllers, and one frame after the release
    // both are back at 1.
    run(1.0f / 60);
    EXPECT_FLOAT_EQ(a.controller->Accel, 2.5f);
    EXPECT_FLOAT_EQ(b.controller->Accel, 2.5f);
    run(5);
    EXPECT_GT(a.lead().Speed, 5.0f) << "the plain drive tops out at 4";
    manager->OnBoosteUp();
    run(1.0f / 60);
    EXPECT_FLOAT_EQ(a.controller->Accel, 1.0f);
    EXPECT_FLOAT_EQ(b.controller->Accel, 1.0f);
}

TEST_F(Trains, ARedSignalHoldsATrainInItsZoneAndGreenLetsItGoInTheNextStep) {
    auto& signal = signalWithStopZone(60);
    EXPECT_FALSE(signal.SignalOn) << "a signal comes on green";
    // The signal turns red before the train is placed, so the train drives into a zone that
    // already holds.
    signal.RedSignal();
    Train t = train("A");
    place(t, 40);
    run(12);
    ASSERT_FALSE(t.controller->Active);
    const float held = t.lead().Distance;
    // It stops as its front comes into the zone.
    EXPECT_NEAR(held, 60 - 1.5f - 1.6f, 0.2f);
    run(3);
    EXPECT_FLOAT_EQ(t.lead().Distance, held) << "the track's drive does not move a held train";
    signal.GreeenSignal();
    // A single fixed step runs here, so the release may not wait for a later one. Whether the
    // train really moves is checked afterwards.
    testsupport::stepFrames(world, 1, engine::Time::fixedDeltaTime);
    EXPECT_TRUE(t.controller->Active);
    run(1);
    EXPECT_GT(t.lead().Distance, held);
}

TEST_F(Trains, TwoTrainsTouchingLoseTheLevelOnceAndStopTheOneThatHit) {
    Train ahead = train("Ahead"), behind = train("Behind");
    place(ahead, 80);
    place(behind, 40);
    ahead.controller->StopTrain();
    // The rear train has at most 1800 frames, 30 seconds, to close the gap from 40 to the halted
    // one at 80. The loop ends as soon as the level is lost.
    for (int frame = 0; frame < 60 * 30 && !manager->failed(); ++frame) run(1.0f / 60);
    ASSERT_TRUE(manager->failed());
    // The log names the part that was touched, here the wagon at the back of the train ahead.
    EXPECT_TRUE(world.log().contains("Level fail on Touch Wagon1"));
    EXPECT_FALSE(behind.controller->Active);
    // The trains stay in contact range for three more seconds, and the loss must still be reported
    // a single time.
    run(3);
    EXPECT_EQ(count("Analytics: JuntioncMode_0_Failed"), 1u);
}

TEST_F(Trains, TheSensorPlacesTheExplosionAlongZAndIgnoresItsOwnParts) {
    Train a = train("A"), b = train("B");
    a.sensor->Explosion = engine::Prefab{"Blast", std::make_shared<GameObject>("Blast")};
    place(a, 50);
    // The sensor's callback is called directly, so the test picks the touched part and does not
    // depend on the trains meeting.
    a.sensor->onTriggerEnter(*a.carts[1]->gameObject().getComponent<engine::Collider>());
    EXPECT_FALSE(manager->failed()) << "its own wagon";
    EXPECT_TRUE(world.log().contains("count deetecct 2 parts length 3"));
    a.sensor->onTriggerEnter(*b.lead().gameObject().getComponent<engine::Collider>());
    ASSERT_TRUE(manager->failed());
    GameObject* copy = nullptr;
    // The explosion is looked for among the world's roots, by the prefab's name, so it must not be
    // a child of the train.
    for (const auto& root : world.roots())
        if (root->name == "Blast") copy = root.get();
    ASSERT_NE(copy, nullptr);
    // The blast belongs 2.5 further along z than the sensor, with x unchanged.
    const engine::Vec3 expected = a.sensor->transform().position() + engine::Vec3(0, 0, 2.5f);
    EXPECT_NEAR(copy->transform.position().z, expected.z, 1e-4);
    EXPECT_NEAR(copy->transform.position().x, expected.x, 1e-4);
    EXPECT_FALSE(a.controller->Active);
    // Fires once.
    a.sensor->onTriggerEnter(*b.lead().gameObject().getComponent<engine::Collider>());
    EXPECT_EQ(count("Level fail on Touch Loco"), 1u);
}

}  // namespace
