#include "game/cameras/OrbitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FakeLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

// A train and its orbit camera side by side under one parent, the camera at yaw 0 and pitch 0; the
// target is 3 m above the parent's level, which stands for the rails.
class Orbit : public testing::Test {
protected:
    Orbit() {
        train.transform.localPosition = {3, 3, 10};
        camera = &world.create("OrbitCamera", &parent).addComponent<game::OrbitCamera>();
        camera->target = &train;
    }

    void frames(int n) { testsupport::stepFrames(world, n); }
    // The opening drift: 30 frames.
    void pastOpening() { frames(31); }
    // Holds the camera at these angles: no opening drift, no touchpad.
    void holdAt(float yaw, float pitch) {
        camera->XYResets = {yaw, pitch};
        camera->ResetCam();
        camera->DummyTimer = 3;
        frames(1);
    }
    Vec3 offset() const { return camera->transform().localPosition - train.transform.localPosition; }

    engine::World world;
    camerastest::FakeLevel level;
    engine::GameObject& parent = world.create("Train root");
    engine::GameObject& train = world.create("Locomotive", &parent);
    game::OrbitCamera* camera = nullptr;
};

TEST_F(Orbit, RegistersAndResetsToItsStartAnglesWithTheOpeningDrift) {
    camera->transform().setLocalEulerAngles({10, 40, 0});
    camera->target = nullptr;
    frames(1);
    EXPECT_EQ(game::OrbitCamera::instance, camera);
    EXPECT_NEAR(camera->yaw(), 40, 1e-3f);
    EXPECT_NEAR(camera->pitch(), 10, 1e-3f);
    EXPECT_NEAR(camera->XYResets.x, 40, 1e-3f);
    EXPECT_NEAR(camera->XYResets.y, 10, 1e-3f);

    camera->DummyTimer = 3;
    camera->DiffValue = {0.7f, -0.4f};
    camera->XYResets = {5, 6};
    camera->ResetCam();
    EXPECT_EQ(camera->DummyTimer, 0);
    EXPECT_EQ(camera->yaw(), 5);
    EXPECT_EQ(camera->pitch(), 6);
    EXPECT_EQ(camera->DiffValue, engine::Vec2(-0.05f, -0.1f));
}

TEST_F(Orbit, DriftsForThirtyFramesThenSitsAtItsDistanceLookingAtTheTarget) {
    frames(30);
    EXPECT_NEAR(camera->DummyTimer, 3, 1e-3f);
    pastOpening();
    // The drift took the pitch to its lower limit: the camera looks down from 20 degrees above.
    EXPECT_NEAR(camera->pitch(), -20, 1e-3f);
    EXPECT_LT(camera->yaw(), 0);
    EXPECT_NEAR(glm::length(offset()), camera->distance, 1e-3f);
    EXPECT_NEAR(offset().y, camera->distance * std::sin(glm::radians(20.0f)), 1e-3f);
    const Vec3 toTarget = glm::normalize(train.transform.position() - camera->transform().position());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1, 1e-4f);
    // With no touchpad the camera then holds still.
    const float yaw = camera->yaw();
    frames(10);
    EXPECT_EQ(camera->yaw(), yaw);
}

// The opening drift is half a second long and turns the camera as far at any frame rate, so the
// view it settles on is the one the level chose.
TEST_F(Orbit, TheOpeningDriftEndsAtTheSameYawAtAnyFrameRate) {
    frames(40);
    const float at60 = camera->yaw();
    EXPECT_LT(at60, -10);
    for (const float fps : {30.0f, 20.0f, 12.0f}) {
        camera->ResetCam();
        for (int i = 0; i < fps; ++i) world.step(1 / fps);
        EXPECT_NEAR(camera->yaw(), at60, std::abs(at60) * 0.06f) << fps << " frames a second";
    }
}

TEST_F(Orbit, ANegativePitchLiftsItAboveItsTargetAndAPositiveOneLowersIt) {
    frames(1);
    // Within 23.6 degrees the camera at 5 m stays more than a metre above the rails.
    for (float pitch : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
        holdAt(30, pitch);
        EXPECT_NEAR(camera->pitch(), pitch, 1e-3f);
        EXPECT_NEAR(offset().y, -camera->distance * std::sin(glm::radians(pitch)), 1e-3f) << pitch;
        EXPECT_NEAR(glm::length(offset()), camera->distance, 1e-3f) << pitch;
        const Vec3 toTarget = glm::normalize(train.transform.position() - camera->transform().position());
        EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1, 1e-4f) << pitch;
    }
}

TEST_F(Orbit, ItsLowestViewStopsItAMetreAboveTheRails) {
    frames(1);
    const struct {
        float distance, pitch;
    } cases[] = {
        // The target is 3 m up: at 30 m the camera stops at 3 - 30 sin(3.82) = 1.
        {30, glm::degrees(std::asin(2.0f / 30))},
        {14, glm::degrees(std::asin(2.0f / 14))},
        {5, glm::degrees(std::asin(2.0f / 5))},
    };
    for (const auto& c : cases) {
        camera->distance = c.distance;
        holdAt(0, camera->yMaxLimit);
        EXPECT_NEAR(camera->pitch(), c.pitch, 1e-3f) << c.distance;
        EXPECT_NEAR(camera->transform().localPosition.y, 1, 1e-3f) << c.distance;
    }
    // High above the rails the pitch limit holds first.
    train.transform.localPosition.y = 40;
    holdAt(0, camera->yMaxLimit);
    EXPECT_NEAR(camera->pitch(), camera->yMaxLimit, 1e-3f);
    // The floor never pushes the pitch past its other limit, even for a target below the rails.
    train.transform.localPosition.y = -40;
    holdAt(0, 10);
    EXPECT_NEAR(camera->pitch(), camera->yMinLimit, 1e-3f);
}

TEST_F(Orbit, StandsStillWhilePausedOrInSlowMotion) {
    frames(5);
    for (float scale : {0.0f, 0.01f, 0.5f, 0.99f}) {
        world.time().setTimeScale(scale);
        const float yaw = camera->yaw(), pitch = camera->pitch(), timer = camera->DummyTimer;
        const Vec3 position = camera->transform().localPosition;
        train.transform.localPosition += Vec3(1, 0, 0);
        frames(20);
        EXPECT_EQ(camera->yaw(), yaw) << scale;
        EXPECT_EQ(camera->pitch(), pitch) << scale;
        EXPECT_EQ(camera->DummyTimer, timer) << scale;
        EXPECT_EQ(camera->transform().localPosition, position) << scale;
    }
    world.time().setTimeScale(1);
    frames(1);
    EXPECT_LT(camera->yaw(), 0);
}

TEST_F(Orbit, AfterACrashKeepsDriftingSidewaysAtItsSlowRate) {
    pastOpening();
    level.isCrashed = true;
    const float pitch = camera->pitch();
    float yaw = camera->yaw();
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_NEAR(camera->yaw() - yaw, -0.05f * camera->xSpeed * camera->distance * 0.05f, 1e-3f);
        yaw = camera->yaw();
    }
    EXPECT_EQ(camera->pitch(), pitch);
    EXPECT_EQ(camera->DiffValue, engine::Vec2(-0.05f, 0));
}

TEST_F(Orbit, OnTheShopScreenKeepsLevelAndItsYawWithinItsRange) {
    camera->TrainSelection = true;
    camera->transform().setLocalEulerAngles({30, 0, 0});
    pastOpening();
    // The opening drift turned the yaw down to the shop's limit; the pitch in use is 0.
    EXPECT_NEAR(camera->yaw(), -15, 1e-3f);
    EXPECT_NEAR(offset().y, 0, 1e-4f);
    EXPECT_NEAR(glm::length(offset()), camera->distance, 1e-3f);
    // The far side: at yaw 0 it would stand behind the target.
    EXPECT_LT(offset().z, 0);
}

TEST(OrbitCameraAngles, ClampFoldsOneTurnThenClamps) {
    const struct {
        float angle, min, max, expected;
    } cases[] = {
        {-370, -20, 80, -10}, {370, -20, 80, 10}, {100, -20, 80, 80}, {-50, -20, 80, -20}, {30, -20, 80, 30}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game::OrbitCamera::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    EXPECT_FLOAT_EQ(game::OrbitCamera::newClampAngle(100), 65);
    EXPECT_FLOAT_EQ(game::OrbitCamera::newClampAngle(-100), -15);
}

}  // namespace
