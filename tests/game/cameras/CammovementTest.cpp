/*
 * Drives Cammovement through the poses of the trains on show. Activation puts the camera at pose
 * 0; CamButton() then starts a glide towards the pose indexed by the static Train_Selection::g_no,
 * which is followed as it changes. Distances and angles to a pose are measured after stepping
 * frames. The fixture leaves the camera object inactive so that each test can set poses and speed
 * first, and resets g_no on both sides of a test.
 */
#include "game/cameras/Cammovement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/economy/Train_Selection.h"
#include "support/ReadComponent.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class SelectionCamera : public testing::Test {
protected:
    SelectionCamera() {
        game::Train_Selection::g_no = 0;
        for (int i = 0; i < game::Train_Selection::TrainCount; ++i) {
            engine::GameObject& pose = world.create("Pose" + std::to_string(i));
            // Each pose differs in place and heading: pose 3, for example, is at (30, 2, -5)
            // turned 90 degrees, so a wrong index shows in both distance and angle.
            pose.transform.setPosition({10.0f * i, 2, -5});
            pose.transform.setEulerAngles({0, 30.0f * i, 0});
            poses.push_back(&pose);
        }
        cameraObject.setActive(false);
        camera = &cameraObject.addComponent<game::Cammovement>();
        for (auto* pose : poses) camera->camTarget.push_back(pose);
    }
    ~SelectionCamera() override { game::Train_Selection::g_no = 0; }

    void frames(int n) { testsupport::stepFrames(world, n); }
    float distanceTo(int pose) const {
        return glm::distance(cameraObject.transform.position(), poses[pose]->transform.position());
    }
    float angleTo(int pose) const {
        const engine::Quat relative =
            glm::inverse(cameraObject.transform.rotation()) * poses[pose]->transform.rotation();
        // The vector part of a unit quaternion has the length of the sine of half the angle: a 90
        // degree difference gives 0.707, asin gives 45, doubled 90. The min keeps a length rounded
        // just above 1 from turning into NaN.
        const float half = std::asin(std::min(1.0f, glm::length(Vec3(relative.x, relative.y, relative.z))));
        return glm::degrees(2 * half);
    }

    engine::World world;
    std::vector<engine::GameObject*> poses;
    engine::GameObject& cameraObject = world.create("SelectionCamera");
    game::Cammovement* camera = nullptr;
    const float frame = 1.0f / 60;
};

TEST_F(SelectionCamera, StartsAtTheFirstTrainsPoseAndStaysThereUntilTheCameraButton) {
    // Pose 0 has no rotation by default, which an untouched camera would match by chance, so it
    // gets a distinct one before activation.
    poses[0]->transform.setEulerAngles({15, 40, 0});
    cameraObject.setActive(true);
    EXPECT_FLOAT_EQ(distanceTo(0), 0);
    EXPECT_NEAR(angleTo(0), 0, 0.01f);

    game::Train_Selection::g_no = 2;
    camera->SmoothSpeed = 6;
    frames(30);
    EXPECT_FLOAT_EQ(distanceTo(0), 0);
    EXPECT_FALSE(camera->gliding());
}

TEST_F(SelectionCamera, GlidesTheSameShareOfTheRemainingWayEveryFrame) {
    camera->SmoothSpeed = 6;  // a tenth of the way per 1/60 s frame
    cameraObject.setActive(true);
    game::Train_Selection::g_no = 3;
    camera->CamButton();
    // 6 / 60 gives 0.1, so the 30 units between poses 0 and 3 shrink to 27, then 24.3, and to
    // about 3.6 after 20 frames.
    const float share = frame * camera->SmoothSpeed;
    float expected = distanceTo(3);
    for (int i = 0; i < 20; ++i) {
        frames(1);
        expected *= 1 - share;
        EXPECT_NEAR(distanceTo(3), expected, 1e-3f) << "frame " << i;
    }
    frames(300);
    EXPECT_NEAR(distanceTo(3), 0, 1e-3f);
    EXPECT_NEAR(angleTo(3), 0, 0.05f);
}

TEST_F(SelectionCamera, AGlideFasterThanOneFrameLandsOnThePoseAtOnce) {
    // 600 / 60 is a share of 10, which has to be limited to the whole way; unlimited, it would
    // throw the camera nine times the distance past the pose.
    camera->SmoothSpeed = 600;
    cameraObject.setActive(true);
    game::Train_Selection::g_no = 4;
    camera->CamButton();
    frames(1);
    EXPECT_NEAR(distanceTo(4), 0, 1e-4f);
    EXPECT_NEAR(angleTo(4), 0, 0.05f);
}

TEST_F(SelectionCamera, FollowsTheTrainOnShowAsItChanges) {
    camera->SmoothSpeed = 600;
    cameraObject.setActive(true);
    camera->CamButton();
    // One button press covers all three changes, and the order goes both up and down the list.
    for (int shown : {1, 4, 2}) {
        game::Train_Selection::g_no = shown;
        frames(1);
        EXPECT_NEAR(distanceTo(shown), 0, 1e-4f);
    }
}

TEST_F(SelectionCamera, CameraButtonOnTheFirstTrainLooksAtItsPose) {
    cameraObject.setActive(true);
    cameraObject.transform.setPosition({0, 10, 10});
    camera->CamButton();
    // From (0, 10, 10) to the pose at (0, 2, -5) the way is (0, -8, -15), unlike the pose's own
    // heading. No frame is stepped, so CamButton() itself must turn the camera.
    const Vec3 toPose = glm::normalize(poses[0]->transform.position() - cameraObject.transform.position());
    EXPECT_NEAR(glm::dot(cameraObject.transform.forward(), toPose), 1, 1e-5f);
    EXPECT_TRUE(camera->gliding());
}

TEST_F(SelectionCamera, ATrainWithoutAPoseLeavesTheCameraWhereItIsWithOneError) {
    camera->SmoothSpeed = 6;
    cameraObject.setActive(true);
    game::Train_Selection::g_no = 7;
    camera->CamButton();
    frames(10);
    EXPECT_FLOAT_EQ(distanceTo(0), 0);
    // Ten frames glide without a pose but log a single error, so the report is not repeated per
    // frame.
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().contains(
        "SelectionCamera (Cammovement): no camTarget for train 7 (5 poses); the camera stays where it is"))
        << testing::PrintToString(world.log().texts());
}

// A copy made from the camera while it glides (a template taken from a running object) waits for
// its own button, and tells of its own missing pose; the original glides on.
TEST_F(SelectionCamera, ACopyOfAGlidingCameraWaitsForItsOwnButtonWhileTheOriginalGlidesOn) {
    camera->SmoothSpeed = 6;
    cameraObject.setActive(true);
    game::Train_Selection::g_no = 7;
    camera->CamButton();
    frames(1);
    ASSERT_EQ(world.log().errorCount(), 1u);

    // Copied mid-glide, while the original still stands at pose 0 because train 7 has no pose.
    engine::GameObject& copyObject = world.instantiate(cameraObject);
    const auto& copy = *copyObject.getComponent<game::Cammovement>();
    EXPECT_FALSE(copy.gliding());
    game::Train_Selection::g_no = 3;
    const float before = distanceTo(3);
    frames(10);
    // Ten frames at a tenth each leave about 0.35 of the way, so half is a comfortable limit.
    EXPECT_LT(distanceTo(3), before * 0.5f);
    EXPECT_FLOAT_EQ(glm::distance(copyObject.transform.position(), poses[0]->transform.position()), 0);

    game::Train_Selection::g_no = 7;
    copyObject.getComponent<game::Cammovement>()->CamButton();
    // The original meets train 7 again in these frames, but it has already reported it, so just
    // the copy adds an error.
    frames(2);
    EXPECT_EQ(world.log().errorCount(), 2u) << "the copy names its own missing pose, once";
}

TEST(CammovementData, NeedsOnePosePerTrainOfTheShop) {
    engine::World world;
    auto& camera = world.create("SelectionCamera").addComponent<game::Cammovement>();
    // Two entries, one of them null, break both rules at once: the size and the need for an object
    // in each slot.
    camera.camTarget = {&world.create("Pose0"), nullptr};
    EXPECT_THAT(testsupport::readComponent(camera, engine::Json::object()),
                testing::ElementsAre("camTarget: must hold one pose per train of the shop (5)",
                                     "camTarget[1]: must name a pose object"));
}

}  // namespace
