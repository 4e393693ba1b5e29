#include "game/cameras/CameraShake.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/CameraShakeCustome.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class Shakes : public testing::Test {
protected:
    Shakes() {
        cameraObject.tag = "MainCamera";
        cameraObject.transform.localPosition = home;
        camera = &cameraObject.addComponent<engine::Camera>();
    }
    void frames(int n) { testsupport::stepFrames(world, n); }
    float away() const { return glm::distance(cameraObject.transform.localPosition, home); }

    engine::World world;
    engine::Input& input = engine::Input::install(world);
    const Vec3 home{1, 2, 3};
    engine::GameObject& cameraObject = world.create("Main Camera");
    engine::Camera* camera = nullptr;
};

TEST_F(Shakes, TheCameraShakesForAFifthOfASecondAfterStartAndAgainOnQ) {
    auto& shake = cameraObject.addComponent<game::CameraShake>();
    frames(1);
    EXPECT_GT(away(), 0);
    EXPECT_LE(away(), 1);
    frames(10);
    EXPECT_GT(shake.shake, 0);
    // 12 frames of 1/60 s make 0.2 s; the sum of their steps may leave a rounding's worth.
    frames(2);
    EXPECT_EQ(shake.shake, 0);
    EXPECT_EQ(away(), 0);

    input.pressKey(engine::Key::Q);
    frames(1);
    EXPECT_GT(away(), 0);
    EXPECT_LE(away(), shake.shakeStrength);
    input.releaseKey(engine::Key::Q);
    frames(60);
    EXPECT_EQ(away(), 0);
}

TEST_F(Shakes, TheOneOffShakeJoltsItsCameraForASecondOnEachActivation) {
    engine::Tweens::install(world);
    engine::GameObject& jolt = world.create("CrashJolt");
    jolt.setActive(false);
    jolt.addComponent<game::CameraShakeCustome>().MyCam = camera;
    jolt.setActive(true);
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        most = std::max(most, away());
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 0.25f * 1.8f);
    frames(31);
    EXPECT_NEAR(away(), 0, 1e-5f);
}

}  // namespace
