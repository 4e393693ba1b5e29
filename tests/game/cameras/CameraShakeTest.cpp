/*
 * Checks two shakes against a camera whose local rest position is home: CameraShake, which runs
 * after start and on Q, and CameraShakeCustome, which runs when its object is activated. The tests
 * step frames and measure how far the camera strays and whether it returns. Later ones layer
 * shakes on each other, on an orbiting camera and on a crash flag that switches the jolt's object
 * on and off.
 */
#include "game/cameras/CameraShake.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/CameraShakeCustome.h"
#include "game/cameras/OrbitCamera.h"
#include "game/cameras/ShowWhileCrashed.h"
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
    float mostAway(int n);
    void expectJolt(engine::GameObject& jolt);
    engine::GameObject& inactive(const std::string& name) {
        engine::GameObject& o = world.create(name);
        o.setActive(false);
        return o;
    }

    engine::World world;
    engine::Input& input = engine::Input::install(world);
    engine::Tweens& tweens = engine::Tweens::install(world);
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
    // Eleven frames have run, about 0.183 s, so some of the 0.2 s must remain.
    EXPECT_GT(shake.shake, 0);
    // 12 frames of 1/60 s make 0.2 s; the sum of their steps may leave a rounding's worth.
    frames(2);
    // Compared exactly: the timer has to stop at zero instead of running below it.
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

// The most the camera stands away from home over the next `n` frames.
float Shakes::mostAway(int n) {
    float most = 0;
    for (int i = 0; i < n; ++i) {
        frames(1);
        most = std::max(most, away());
    }
    return most;
}

// Activates the jolt's object: the camera shakes within the jolt's strength, then is home a second later.
void Shakes::expectJolt(engine::GameObject& jolt) {
    jolt.setActive(true);
    const float most = mostAway(30);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 0.25f * 1.8f);
    // With the 30 frames above this makes 61, one more than a second at 1/60 s, so the rounding of
    // the steps can't leave the jolt unfinished.
    frames(31);
    EXPECT_NEAR(away(), 0, 1e-5f);
}

TEST_F(Shakes, TheOneOffShakeJoltsItsCameraForASecondOnEachActivation) {
    engine::GameObject& jolt = inactive("CrashJolt");
    jolt.addComponent<game::CameraShakeCustome>().MyCam = camera;
    expectJolt(jolt);
    // The jolt is tied to activation, so the object must go inactive before setActive(true) can
    // start a second one.
    jolt.setActive(false);
    expectJolt(jolt);
}

TEST_F(Shakes, AJoltOnTopOfAnotherStillEndsWithTheCameraHome) {
    engine::GameObject& crash = inactive("CrashJolt");
    crash.addComponent<game::CameraShakeCustome>();
    engine::GameObject& blast = inactive("Blast");
    blast.addComponent<game::CameraShakeCustome>();
    crash.setActive(true);
    // Waits until the first jolt has visibly displaced the camera. If the second jolt took that
    // displaced spot as its home, the camera would end about 0.05 or more away, far outside the
    // 1e-5 that expectJolt allows.
    for (int i = 0; i < 20 && away() < 0.05f; ++i) frames(1);
    ASSERT_GT(away(), 0.05f) << "the first jolt is under way";
    expectJolt(blast);
}

TEST_F(Shakes, WithNoCameraNamedTheOneOffShakeJoltsTheCameraThePlayerSees) {
    engine::GameObject& blast = inactive("Blast");
    // MyCam is left unset here, so the jolt has to find the fixture's camera, which is tagged
    // MainCamera.
    blast.addComponent<game::CameraShakeCustome>();
    expectJolt(blast);
}

TEST_F(Shakes, AnIdleDrivingViewShakeLetsTheOneOffShakeThrough) {
    // Zeroed before the first frame, so no opening shake runs. A component that kept writing the
    // rest position while idle would cancel the jolt and fail the check that the camera moves.
    cameraObject.addComponent<game::CameraShake>().shake = 0;
    frames(5);
    engine::GameObject& jolt = inactive("CrashJolt");
    jolt.addComponent<game::CameraShakeCustome>();
    expectJolt(jolt);
}

TEST_F(Shakes, AnOrbitCameraShakesAboutWhereItCirclesAndComesBackThere) {
    engine::GameObject& train = world.create("Locomotive");
    train.transform.localPosition = {0, 2, 0};
    auto& orbit = cameraObject.addComponent<game::OrbitCamera>();
    orbit.target = &train;
    frames(40);  // past the opening drift
    const Vec3 circling = cameraObject.transform.localPosition;
    engine::GameObject& jolt = inactive("CrashJolt");
    jolt.addComponent<game::CameraShakeCustome>();
    jolt.setActive(true);
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        most = std::max(most, glm::distance(cameraObject.transform.localPosition, circling));
        // The jolt reaches an orbiting camera through orbit.Shake, an offset added to the circling
        // position. The exact comparison shows that nothing else moves the camera meanwhile.
        EXPECT_EQ(cameraObject.transform.localPosition, circling + orbit.Shake);
    }
    EXPECT_GT(most, 0);
    frames(31);
    EXPECT_EQ(orbit.Shake, Vec3(0));
    EXPECT_NEAR(glm::distance(cameraObject.transform.localPosition, circling), 0, 1e-5f);
    // The instance pointer is static and would otherwise outlast this test's world and the camera
    // in it.
    game::OrbitCamera::instance = nullptr;
}

TEST_F(Shakes, EveryCrashJoltsTheCameraOnceAtTheMomentOfTheCrash) {
    camerastest::FakeLevel level;
    engine::GameObject& jolt = inactive("CrashJolt");
    jolt.addComponent<game::CameraShakeCustome>();
    world.create("GameCameras").addComponent<game::ShowWhileCrashed>().Target = &jolt;
    frames(60);
    EXPECT_FALSE(jolt.activeSelf());
    EXPECT_EQ(away(), 0);
    for (int crash = 0; crash < 2; ++crash) {
        level.isCrashed = true;
        frames(1);
        EXPECT_TRUE(jolt.activeSelf());
        EXPECT_GT(mostAway(30), 0) << crash;
        // By now 91 frames have passed since the crash, well beyond the one-second jolt, yet the
        // object is still active. Staying active is what prevents a repeat while the crash lasts.
        frames(60);
        EXPECT_NEAR(away(), 0, 1e-5f);
        EXPECT_TRUE(jolt.activeSelf()) << "still crashed: no second jolt";
        // Clearing the flag deactivates the object, which makes the next round's crash a fresh
        // activation.
        level.isCrashed = false;
        frames(1);
        EXPECT_FALSE(jolt.activeSelf());
    }
}

}  // namespace
