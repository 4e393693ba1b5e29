/*
 * Runs CameraMove2 on a camera placed near one of several trains and measures where frames and
 * finger input take it. The static Train_Selection::g_no picks the train being circled, so the
 * fixture sets it before each test and puts it back to 0 afterwards. Tests step frames, then
 * compare the camera's offset from train 2, the turn and the field of view.
 */
#include "game/cameras/CameraMove2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/economy/Train_Selection.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class Turntable : public testing::Test {
protected:
    Turntable() {
        game::Train_Selection::g_no = 2;
        for (int i = 0; i < game::Train_Selection::TrainCount; ++i) {
            engine::GameObject& train = world.create("Train" + std::to_string(i));
            train.transform.setPosition({20.0f * i, 0, 0});
            trains.push_back(&train);
        }
        engine::GameObject& cameraObject = world.create("ShopCamera");
        cameraObject.tag = "MainCamera";
        // Train 2 stands at x = 40, so the camera starts at (40, 3, -8): 8 units out horizontally
        // and 3 up. The index must match the g_no set above, because fromTrain() measures from
        // trains[2].
        cameraObject.transform.setPosition(trains[2]->transform.position() + Vec3(0, 3, -8));
        camera = &cameraObject.addComponent<engine::Camera>();
        turntable = &cameraObject.addComponent<game::CameraMove2>();
        for (auto* train : trains) turntable->vehicleRoot.push_back(train);
    }
    ~Turntable() override { game::Train_Selection::g_no = 0; }

    void frames(int n) { testsupport::stepFrames(world, n); }
    Vec3 fromTrain() const { return camera->transform().position() - trains[2]->transform.position(); }

    engine::World world;
    engine::Input& input = engine::Input::install(world);
    std::vector<engine::GameObject*> trains;
    engine::Camera* camera = nullptr;
    game::CameraMove2* turntable = nullptr;
};

TEST_F(Turntable, WithNoFingerCirclesTheShownTrainByATenthOfADegreeAFrameAndSettlesItsViewAtSixty) {
    camera->fieldOfView = 52;
    const Vec3 start = fromTrain();
    frames(600);
    EXPECT_NEAR(turntable->turn(), 0.1f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60, 0.01f);
    // Round the shown train: its distance and height stay.
    EXPECT_NEAR(glm::length(fromTrain()), glm::length(start), 1e-2f);
    EXPECT_NEAR(fromTrain().y, start.y, 1e-3f);
    // At 0.1 degree a frame, 600 frames sweep about 60 degrees, a chord of about 8 units, so 1 is
    // a loose bound that just rules out standing still.
    EXPECT_GT(glm::distance(fromTrain(), start), 1.0f);
}

TEST_F(Turntable, OneDraggingFingerTurnsItFasterAndNarrowsTheView) {
    frames(60);
    input.beginTouch(0, {400, 300});
    frames(1);
    float x = 400;
    for (int i = 0; i < 240; ++i) {
        x += 30;  // clamped to 2 pixels' worth of turn
        input.moveTouch(0, {x, 300});
        frames(1);
    }
    EXPECT_NEAR(turntable->turn(), 2 * turntable->cameraRotateSpeed, 0.1f);
    EXPECT_NEAR(camera->fieldOfView, 50, 0.5f);
    // A finger held still keeps the turn as it was.
    const float turn = turntable->turn();
    frames(5);
    EXPECT_EQ(turntable->turn(), turn);
}

TEST_F(Turntable, WithoutAVehicleForTheShownTrainStandsStill) {
    // vehicleRoot holds TrainCount entries, so index 7 lies past its end.
    game::Train_Selection::g_no = 7;
    const Vec3 start = camera->transform().position();
    frames(30);
    EXPECT_EQ(camera->transform().position(), start);
}

}  // namespace
