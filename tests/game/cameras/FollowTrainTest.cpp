#include "game/cameras/FollowTrain.h"

#include <gtest/gtest.h>

#include "FakeLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

void expectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

struct Rig {
    engine::World world;
    camerastest::FakeLevel level;
    engine::GameObject& cart = world.create("Locomotive");
    engine::GameObject& rig = world.create("GameCameras");
    engine::GameObject& camera = world.create("DriveCamera1", &rig);

    Rig() {
        camera.transform.localPosition = {6, 4, 0};
        rig.addComponent<game::FollowTrain>().Offset = {0, 0, -14};
    }
};

TEST(FollowTrain, TheRigAndItsCamerasTakeTheTrainsPoseShiftedInItsFrame) {
    Rig r;
    r.level.train = &r.cart.transform;
    r.cart.transform.setPosition({100, 2, 50});
    r.cart.transform.setEulerAngles({0, 90, 0});  // heading along +x
    testsupport::stepFrames(r.world, 1);

    // 14 behind the cart: behind is -x when the cart heads along +x.
    expectNear(r.rig.transform.position(), {86, 2, 50});
    // The side view stays on the cart's right, which is -z when heading along +x.
    expectNear(r.camera.transform.position(), {86, 6, 44});
    EXPECT_NEAR(glm::dot(r.camera.transform.forward(), Vec3(1, 0, 0)), 1.0f, 1e-4f);

    // It keeps up as the train drives on.
    r.cart.transform.setPosition({130, 2, 50});
    testsupport::stepFrames(r.world, 1);
    expectNear(r.rig.transform.position(), {116, 2, 50});
}

TEST(FollowTrain, WithoutATrainTheRigStaysWhereTheScenePutIt) {
    Rig r;
    r.rig.transform.setPosition({1, 2, 3});
    testsupport::stepFrames(r.world, 3);
    expectNear(r.rig.transform.position(), {1, 2, 3});
}

}  // namespace
