/*
 * Checks how the camera rig hands the screen from camera flights to the driving and passenger
 * cameras, and what it tells the level at each step. The fixture supplies a rig and a level that
 * work on each other: the end of a flight goes back to the level, whose doors and camera number in
 * turn drive the rig. Tests call start first, let time pass and compare which cameras are on. The
 * log serves as evidence of how often a flight's end was heard. The last test checks the rig's
 * data without the fixture.
 */
#include "game/cameras/CameraManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "engine/core/Log.h"
#include "support/ReadComponent.h"

namespace camerastest {
namespace {

using testing::ElementsAre;

TEST_F(CameraRig, OpeningFlightPlaysAtStartWithTheControlsAndCamerasHidden) {
    start();
    seconds(0.5f);
    EXPECT_EQ(game::CameraManager::instance, rig);
    EXPECT_TRUE(rig->GameStartAnim->gameObject().activeSelf());
    EXPECT_TRUE(rig->GameStartAnim->isPlaying());
    EXPECT_TRUE(rig->ActionCam->activeSelf());
    EXPECT_FALSE(level->UIControlls->activeSelf());
    EXPECT_TRUE(activeCameras().empty());
    EXPECT_FALSE(level->GameStart);
}

TEST_F(CameraRig, ShowControlsSkipsTheOpeningFlightAndStartsOnDrivingCameraZero) {
    rig->ShowControls = true;
    start();
    // Waits beyond the flight's length, so an end that was wrongly heard would have been logged by
    // now.
    seconds(pastFlight);
    EXPECT_FALSE(rig->GameStartAnim->gameObject().activeSelf());
    EXPECT_FALSE(world.log().contains("ShowDorrr"));
    EXPECT_THAT(activeCameras(), ElementsAre(0));
    EXPECT_TRUE(level->GameStart);
}

TEST_F(CameraRig, TheLevelsFullControlsFlagAlsoSkipsTheOpeningFlight) {
    level->Show_FullControls = true;
    start();
    seconds(pastFlight);
    EXPECT_FALSE(world.log().contains("ShowDorrr"));
    EXPECT_THAT(activeCameras(), ElementsAre(0));
}

TEST_F(CameraRig, OpeningFlightEndsOnceAndHandsTheStationSequenceBackToTheLevel) {
    // The level gets door buttons so that the hand-back can be seen: the first must be on once the
    // flight has ended.
    level->DoorsButtons = {&world.create("OpenDoors"), &world.create("CloseDoors")};
    start();
    seconds(pastFlight);
    EXPECT_EQ(world.log().count("ShowDorrr"), 1u);
    EXPECT_TRUE(level->DoorsButtons[0]->activeSelf());
    EXPECT_FALSE(rig->GameStartAnim->isPlaying());

    // The end is heard once, however long the finished flight stays on screen.
    seconds(3);
    EXPECT_EQ(world.log().count("ShowDorrr"), 1u);

    // Doors, boarding and the passenger camera, then the driving camera takes over.
    level->OpenDoors();
    seconds(7.1f);
    level->CloseDoors();
    seconds(2.6f);
    // Camera 5 is the passenger camera, the last of six. It is on 2.6 seconds after the doors
    // close, and 6.1 seconds later driving camera 0 has replaced it.
    EXPECT_THAT(activeCameras(), ElementsAre(5));
    EXPECT_TRUE(flightsHidden());
    seconds(6.1f);
    EXPECT_THAT(activeCameras(), ElementsAre(0));
    EXPECT_EQ(level->CurCamera, 0);
    EXPECT_TRUE(level->GameStart);
}

TEST_F(CameraRig, EachPickupFlightReplaysFromTheStartAndEndsOnce) {
    start();
    seconds(pastFlight);
    // Removes the entry made by the opening flight, so the counts below belong to the pickups.
    world.log().clear();
    for (int pickup = 1; pickup <= 2; ++pickup) {
        rig->NextPickupAnim();
        // Matters most in the second round, where the flight has already run to its end and must
        // be rewound.
        EXPECT_FLOAT_EQ(rig->PickupAnim->elapsed(), 0);
        EXPECT_TRUE(rig->PickupAnim->isPlaying());
        EXPECT_TRUE(rig->PickupAnim->gameObject().activeSelf());
        EXPECT_TRUE(rig->ActionCam->activeSelf());
        EXPECT_TRUE(activeCameras().empty());
        seconds(pastFlight);
        EXPECT_EQ(world.log().count("ShowDorrr"), std::size_t(pickup));
    }
}

TEST_F(CameraRig, OneFlightServingAsPickupAndDropHandsBackOncePerEnd) {
    // One animator now stands in both fields. Were its end heard once per field, the count below
    // would be 2.
    rig->DropAnim = rig->PickupAnim;
    start();
    seconds(pastFlight);
    world.log().clear();
    rig->ShowDropAnim();
    seconds(pastFlight);
    EXPECT_EQ(world.log().count("ShowDorrr"), 1u);
}

TEST_F(CameraRig, DropFlightAtTheLastStationOnlyLogsTheFinish) {
    start();
    seconds(pastFlight);
    // With the stations all finished, the end of the drop flight logs the finish and does not
    // start the door sequence again.
    level->FinishedStations = level->TotalStations;
    world.log().clear();
    rig->ShowDropAnim();
    EXPECT_TRUE(rig->DropAnim->gameObject().activeSelf());
    EXPECT_FALSE(level->UIControlls->activeSelf());
    seconds(pastFlight);
    EXPECT_EQ(world.log().count("LevelFinished"), 1u);
    EXPECT_FALSE(world.log().contains("ShowDorrr"));
}

TEST_F(CameraRig, ChangeCameraCyclesThroughTheFiveDrivingCameras) {
    rig->ShowControls = true;
    start();
    seconds(0.5f);
    // Starts from camera 0 and wraps after 4, so camera 5, the passenger's, is left out of the
    // cycle.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        level->ChangeCamera();
        EXPECT_EQ(level->CurCamera, expected);
        EXPECT_THAT(activeCameras(), ElementsAre(expected));
    }
}

TEST_F(CameraRig, SetCameraDuringAFlightLeavesExactlyOneCameraOn) {
    start();
    rig->NextPickupAnim();
    level->CurCamera = 3;
    rig->SetCamera();
    EXPECT_THAT(activeCameras(), ElementsAre(3));
    EXPECT_TRUE(level->GameStart);
}

TEST_F(CameraRig, ACameraNumberWithoutACameraShowsCameraZeroAndSaysSo) {
    // Leaves cameras 0 to 2, which makes the number 4 set below out of range. The rig falls back
    // to camera 0 instead of indexing past the end.
    rig->Cameras.resize(3);
    start();
    level->CurCamera = 4;
    rig->SetCamera();
    EXPECT_THAT(activeCameras(), ElementsAre(0));
    EXPECT_TRUE(
        world.log().contains("CameraManager (CameraManager): no camera 4 among 3 cameras; showing camera 0"))
        << testing::PrintToString(world.log().texts());
}

TEST_F(CameraRig, PassengerCameraIsTheLastCameraWhateverTheRigsSize) {
    start();
    for (std::size_t size : {6u, 3u, 1u}) {
        rig->Cameras.resize(size);
        // Puts a flight on screen again in every round, so that the check for hidden flights has
        // something to prove.
        rig->FirstPickupAnim();
        rig->PassengerCamOn();
        EXPECT_THAT(activeCameras(), ElementsAre(int(size) - 1)) << size << " cameras";
        EXPECT_TRUE(flightsHidden());
    }
}

TEST_F(CameraRig, StartGameCameraHidesTheFlightsAndPassengerCameraAndSelectsCameraZero) {
    start();
    // Sets up the opposite of what is expected: the passenger camera on and a camera number other
    // than 0.
    rig->PassengerCamOn();
    level->CurCamera = 2;
    rig->StartGameCamera();
    EXPECT_EQ(level->CurCamera, 0);
    EXPECT_THAT(activeCameras(), ElementsAre(0));
    EXPECT_TRUE(flightsHidden());
}

TEST_F(CameraRig, HideAllCamerasLeavesNoneOn) {
    rig->ShowControls = true;
    start();
    seconds(0.5f);
    rig->HideAllCameras();
    EXPECT_TRUE(activeCameras().empty());
}

TEST(CameraManagerData, RigNeedsFiveDrivingCamerasThenThePassengerCamera) {
    engine::World world;
    auto& rig = world.create("Rig").addComponent<game::CameraManager>();
    // Reading an empty object leaves the fields as code set them, so what comes back is the rig's
    // own complaints. An empty list gives the one message about its size, not one per missing
    // camera.
    EXPECT_THAT(
        testsupport::readComponent(rig, engine::Json::object()),
        ElementsAre("Cameras: must hold the five driving cameras, then the passenger camera (at least 6)"));
    rig.Cameras.assign(6, nullptr);
    rig.Cameras[0] = &world.create("Camera0");
    const auto errors = testsupport::readComponent(rig, engine::Json::object());
    // Slots 1 to 5 are still null and are reported one by one, in order.
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors.front(), "Cameras[1]: must name a camera object");

    for (auto& camera : rig.Cameras) camera = &world.create("Camera");
    auto& opening = world.create("Opening").addComponent<engine::CameraPathAnimator>();
    opening.points = {{0, 0, 0}, {1, 0, 0}};
    // The rig turns the opening flight's object on and relies on it to start by itself, so a
    // flight that does not play on awake would never begin. With the cameras now filled in, this
    // is the single error left.
    opening.playOnAwake = false;
    rig.GameStartAnim = &opening;
    EXPECT_THAT(testsupport::readComponent(rig, engine::Json::object()),
                ElementsAre("GameStartAnim: must play on awake: the rig only activates the opening flight"));
}

}  // namespace
}  // namespace camerastest
