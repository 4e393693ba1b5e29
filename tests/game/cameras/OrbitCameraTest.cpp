#include "game/cameras/OrbitCamera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

namespace {

TEST(OrbitCamera, RegistersAndResetsToItsStartAnglesWithTheOpeningDrift) {
    engine::World world;
    engine::GameObject& object = world.create("OrbitCamera");
    object.transform.setLocalEulerAngles({10, 40, 0});
    auto& orbit = object.addComponent<game::OrbitCamera>();
    testsupport::stepFrames(world, 1);
    EXPECT_EQ(game::OrbitCamera::instance, &orbit);
    EXPECT_NEAR(orbit.yaw(), 40, 1e-3f);
    EXPECT_NEAR(orbit.pitch(), 10, 1e-3f);
    EXPECT_NEAR(orbit.XYResets.x, 40, 1e-3f);
    EXPECT_NEAR(orbit.XYResets.y, 10, 1e-3f);

    orbit.DummyTimer = 3;
    orbit.DiffValue = {0.7f, -0.4f};
    orbit.XYResets = {5, 6};
    orbit.ResetCam();
    EXPECT_EQ(orbit.DummyTimer, 0);
    EXPECT_EQ(orbit.yaw(), 5);
    EXPECT_EQ(orbit.pitch(), 6);
    EXPECT_EQ(orbit.DiffValue, engine::Vec2(-0.05f, -0.1f));
}

}  // namespace
