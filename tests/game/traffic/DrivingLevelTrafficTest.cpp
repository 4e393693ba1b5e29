// The road traffic of a driving level: the crossing where cars go first, the road vehicle that
// loses the level when the train hits it, and the track works that hold the train. Each reports to
// the driving level; what the career's level does with a report is tested with it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/rail/Signal.h"
#include "game/rail/TrainBody.h"
#include "game/traffic/TrafficTouchLevelFail.h"
#include "game/traffic/city_Traffic.h"
#include "game/traffic/prepareRoad.h"
#include "support/FakeLevel.h"
#include "support/StepFrames.h"

namespace {

using engine::GameObject;

// FakeLevel stands in for the driving level and counts the reports it gets, so the tests read
// counters and not a level's reaction. Signals and trigger volumes are placed far from the other
// objects, and the tests call the trigger and collision methods by hand.
class RoadTraffic : public ::testing::Test {
protected:
    engine::World world;
    testsupport::FakeLevel level;

    GameObject& hidden(const std::string& name) {
        GameObject& object = world.create(name);
        object.setActive(false);
        return object;
    }
    game::Signal& signal(const std::string& name) {
        GameObject& object = world.create(name);
        object.transform.setPosition({-300, 0, 0});
        auto& s = object.addComponent<game::Signal>();
        s.RedLight = &object.addChild("Red");
        s.GreenLight = &object.addChild("Green");
        // Starts green, which reads as SignalOn false, so a later true shows that the traffic
        // turned it red.
        s.GreeenSignal();
        return s;
    }
    // The locomotive's collider, as the volumes meet it.
    engine::Collider& player() {
        // Created on first use and shared after that. The Player tag is what the volumes recognise
        // the train by.
        if (!player_) {
            GameObject& locomotive = world.create("EngineCollider");
            locomotive.tag = "Player";
            player_ = &locomotive.addComponent<engine::BoxCollider>();
        }
        return *player_;
    }
    // A volume far from everything else, so only the calls below reach it.
    GameObject& volumeAt(const std::string& name, float x) {
        GameObject& object = world.create(name);
        object.transform.setPosition({x, 0, 500});
        // A volume gives up this collider once the train has set it off: the crossing removes it,
        // while the track works only disable it.
        object.addComponent<engine::BoxCollider>().isTrigger = true;
        return object;
    }
    // Seconds of game time at 60 frames per second.
    void run(float seconds) { testsupport::stepFrames(world, static_cast<int>(seconds * 60 + 0.5f)); }

private:
    engine::Collider* player_ = nullptr;
};

// ---- The road vehicle ----

TEST_F(RoadTraffic, AHitRoadVehicleIsWreckedAndFailsTheLevelTwoSecondsLater) {
    GameObject& car = world.create("Car");
    auto& touch = car.addComponent<game::TrafficTouchLevelFail>();
    GameObject& wreck = hidden("Wreck");
    touch.DestroyedObject = &wreck;

    engine::Collision byCar;
    GameObject& otherCar = world.create("OtherCar");
    byCar.gameObject = &otherCar;
    // The other car carries no TrainBody, and that component is what tells a train from other
    // traffic here.
    touch.onCollisionEnter(byCar);
    EXPECT_TRUE(car.activeSelf()) << "only the train wrecks it";

    GameObject& coach = world.create("Coach");
    coach.addComponent<game::TrainBody>();
    engine::Collision byTrain;
    byTrain.gameObject = &coach;
    touch.onCollisionEnter(byTrain);
    EXPECT_TRUE(wreck.activeSelf());
    EXPECT_FALSE(car.activeSelf());
    // The hit has already switched the car off, so the two-second wait must not depend on the
    // car's object staying active. The checks at 1.95 s and 2.05 s close in on the limit from both
    // sides.
    run(1.95f);
    EXPECT_EQ(level.failures, 0);
    run(0.1f);
    EXPECT_EQ(level.failures, 1);
}

// ---- The crossing ----

TEST_F(RoadTraffic, TheCrossingHoldsTheTrainRedFor22SecondsWithCarsGoingASecondAfterItArrives) {
    game::Signal& trainSignal = signal("TrainSignal");
    game::Signal& roadSignal = signal("RoadSignal");
    // The road starts red and the train green, so both signals have to swap on arrival and swap
    // back at the end.
    roadSignal.RedSignal();
    GameObject& crossing = volumeAt("Crossing", 0);
    auto& traffic = crossing.addComponent<game::city_Traffic>();
    EXPECT_TRUE(world.log().contains("start"));
    traffic.trafficSignal = &trainSignal.gameObject();
    traffic.CarSignal = &roadSignal.gameObject();
    GameObject& gate = world.create("Gate");
    auto& gateAnim = gate.addComponent<engine::Animator>();
    gateAnim.parameters = {{"Open", engine::AnimatorParameterType::Trigger, 0},
                           {"Close", engine::AnimatorParameterType::Trigger, 0}};
    traffic.StationDoor = {&gateAnim};
    GameObject& car = world.create("Car");
    auto& path = car.addComponent<engine::PathFollower>();
    // The test never starts this follower itself, so movement later on shows that the crossing
    // did.
    path.points = {{0, 0, 0}, {0, 0, 100}};
    traffic.car_To_Move = {&car};

    traffic.onTriggerEnter(player());
    EXPECT_TRUE(trainSignal.SignalOn);
    EXPECT_FALSE(roadSignal.SignalOn);
    EXPECT_TRUE(gateAnim.isTriggerSet("Open"));
    run(0.95f);
    EXPECT_EQ(car.transform.position().z, 0) << "the cars wait a second";
    run(0.1f);
    run(0.1f);
    EXPECT_GT(car.transform.position().z, 0);
    // The runs so far add up to 21.85 s with the train still held; the next 0.2 s carries the
    // clock past 22.
    run(20.7f);
    EXPECT_TRUE(trainSignal.SignalOn);
    run(0.2f);
    EXPECT_FALSE(trainSignal.SignalOn);
    EXPECT_TRUE(roadSignal.SignalOn);
    EXPECT_TRUE(gateAnim.isTriggerSet("Close"));
    EXPECT_EQ(level.accelHelps, 1) << "the train was standing: the accelerator help shows";
    EXPECT_EQ(level.brakeHelps, 0);
    EXPECT_EQ(crossing.getComponent<engine::Collider>(), nullptr) << "the crossing runs once";
}

// The train's power at the crossing picks the help. Under power the brake help comes on entry,
// before any frame is stepped; a standing train gets the accelerator help when the signal clears
// instead.
TEST_F(RoadTraffic, ATrainStillUnderPowerAtTheCrossingIsShownTheBrakeHelp) {
    GameObject& crossing = volumeAt("Crossing", 40);
    auto& traffic = crossing.addComponent<game::city_Traffic>();
    level.powered = true;
    GameObject& bystander = world.create("Bystander");
    bystander.transform.setPosition({-500, 0, 0});
    traffic.onTriggerEnter(bystander.addComponent<engine::BoxCollider>());
    EXPECT_EQ(level.brakeHelps, 0) << "only the train sets the crossing off";
    traffic.onTriggerEnter(player());
    EXPECT_EQ(level.brakeHelps, 1);
}

// ---- The track works ----

class TrackWorks : public RoadTraffic {
protected:
    void SetUp() override {
        RoadTraffic::SetUp();
        // The works look up GameCameras and PreparationPannel by name, since nothing assigns them
        // here, so these spellings have to match exactly.
        cameras = &world.create("GameCameras");
        for (int i = 0; i < 5; ++i) cameras->addChild("Camera" + std::to_string(i)).setActive(i == 0);
        controls = &world.create("Panel");
        panel = &world.create("PreparationPannel");
        panelImage = &panel->addComponent<engine::Image>();
        // The panel is hidden through its image and label while its object stays active. The works
        // switch those two on for the bar and switch the whole object off at the end.
        panelImage->setEnabled(false);
        // The bar has to be added before the label: the works take the image on the panel's first
        // child as the one to fill.
        bar = &panel->addChild("Bar").addComponent<engine::Image>();
        panel->addChild("Label").setActive(false);

        works = &volumeAt("Works", 80).addComponent<game::prepareRoad>();
        works->signalRoadPreparation = &signal("WorksSignal").gameObject();
        works->cameraAnimation = &hidden("WorksCamera");
        GameObject& track = world.create("FinishedTrack");
        trackRenderer = &track.addComponent<engine::MeshRenderer>();
        trackRenderer->setEnabled(false);
        works->Train_track = &track;
        works->Train_track_Fake = &world.create("UnfinishedTrack");
        works->evator = &world.create("Excavator");
        works->labour = &world.create("Workers");
        // One frame lets the works find the panel and the bar before a test uses them.
        run(1.0f / 60);
    }
    bool red() const { return works->signalRoadPreparation->getComponent<game::Signal>()->SignalOn; }

    GameObject* cameras = nullptr;
    GameObject* controls = nullptr;
    GameObject* panel = nullptr;
    engine::Image* panelImage = nullptr;
    engine::Image* bar = nullptr;
    game::prepareRoad* works = nullptr;
    engine::MeshRenderer* trackRenderer = nullptr;
};

// Counted from the moment the train enters, the signal turns red at 0 s, the cut scene starts at
// 6, the bar at 14, and the track is done at 19. The runs stop just before and just after these
// marks: 5.95, 6.05, 14.05, 18.95 and 19.15 s.
TEST_F(TrackWorks, TakeSixSecondsThenEightOfCutSceneThenFiveOfProgressBar) {
    EXPECT_EQ(works->filler.get(), bar) << "the bar is the image on the panel's first child";
    works->onTriggerEnter(player());
    EXPECT_TRUE(red());
    EXPECT_FALSE(works->gameObject().getComponent<engine::Collider>()->enabled());
    run(5.95f);
    EXPECT_TRUE(controls->activeSelf());
    run(0.1f);
    EXPECT_FALSE(controls->activeSelf()) << "6 s: the cut scene";
    EXPECT_TRUE(works->cameraAnimation->activeSelf());
    EXPECT_FALSE(cameras->child(0)->activeSelf());
    EXPECT_FALSE(panelImage->enabled());
    run(8);
    EXPECT_TRUE(panelImage->enabled()) << "14 s: the bar";
    EXPECT_TRUE(panel->child(1)->activeSelf());
    // At 14.05 s the bar has filled for 0.05 of its 5 s, about 1 percent. At 18.95 s it stands at
    // 4.95 / 5, or 99 percent, which is why the later check asks for more than 0.95.
    EXPECT_LT(bar->fillAmount(), 0.05f);
    run(4.9f);
    EXPECT_TRUE(red());
    EXPECT_GT(bar->fillAmount(), 0.95f);
    run(0.2f);
    EXPECT_FALSE(red()) << "19 s: the track is done";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(trackRenderer->enabled());
    EXPECT_FALSE(works->Train_track_Fake->activeSelf());
    EXPECT_FALSE(works->evator->activeSelf());
    EXPECT_FALSE(works->labour->activeSelf());
    EXPECT_TRUE(cameras->child(0)->activeSelf());
    EXPECT_FALSE(works->cameraAnimation->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

// A copy of the works taken while the bar fills does not fill it too: the bar still takes its 5 s.
TEST_F(TrackWorks, ACopyTakenWhileTheBarFillsLeavesTheBarToTheOriginal) {
    // Goes straight to the bar stage, without the 14 s that lead up to it.
    works->preparationRoad();
    run(2);
    // The bar stands at 2 / 5 = 0.4 here. If the copy filled it as well, it would gain 0.4 a
    // second and be full after another 1.5 s, well before the check at 4.9 s.
    world.instantiate(works->gameObject());
    run(2.9f);
    EXPECT_LT(bar->fillAmount(), 1);
    EXPECT_TRUE(works->labour->activeSelf());
    run(0.2f);
    EXPECT_FALSE(works->labour->activeSelf()) << "5 s: the works are done";
    EXPECT_TRUE(trackRenderer->enabled());
}

// The hold is reported once, at the moment the controls go, and not on every frame. The last run
// ends at 20.05 s, past the end of the works, and still finds a single hold.
TEST_F(TrackWorks, HoldTheTrainWhenTheCutSceneTakesTheControlsAway) {
    works->onTriggerEnter(player());
    run(5.95f);
    EXPECT_EQ(level.holds, 0) << "the player still drives toward the signal";
    run(0.1f);
    EXPECT_EQ(level.holds, 1);
    run(14);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(level.holds, 1) << "the player sets off again";
}

// Runs in a bare world with no level, cameras or panel. Each missing object is named in the log,
// and the works still have to go through their stages, because a signal left red would hold the
// train for good.
TEST(TrackWorksWithoutTheirScene, NameWhatIsMissingAndStillClearTheSignal) {
    engine::World world;
    GameObject& signalObject = world.create("WorksSignal");
    auto& s = signalObject.addComponent<game::Signal>();
    GameObject& object = world.create("Works");
    auto& works = object.addComponent<game::prepareRoad>();
    works.signalRoadPreparation = &signalObject;
    world.step(1.0f / 60);
    EXPECT_TRUE(world.log().contains("Works: no object named \"GameCameras\"; the works go on without it"));
    EXPECT_TRUE(
        world.log().contains("Works: no object named \"PreparationPannel\"; the works go on without it"));
    GameObject& player = world.create("Loco");
    player.tag = "Player";
    works.onTriggerEnter(player.addComponent<engine::BoxCollider>());
    EXPECT_TRUE(s.SignalOn);
    // Twenty seconds of frames, one more than the 19 that the full sequence takes.
    for (int i = 0; i < 60 * 20; ++i) world.step(1.0f / 60);
    EXPECT_FALSE(s.SignalOn);
}

}  // namespace
