// Running into a station fails the traffic level; running into anything else does not.
#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/physics/Collision.h"
#include "game/traffic/LevelFailSc.h"

namespace {

// Hands a collision straight to the handler, without physics, first with an untagged object and
// then with the same object tagged Station, so the tag is the only thing that differs between the
// two calls.
TEST(LevelFailSc, AStationCollisionFailsTheLevelAndNothingElseDoes) {
    testsupport::TrafficScene scene;
    scene.run(1.0f / 60);
    auto& fail = scene.world.create("Train").addComponent<game::LevelFailSc>();
    engine::Collision hit;
    engine::GameObject& platform = scene.world.create("Platform");
    hit.gameObject = &platform;
    fail.onCollisionEnter(hit);
    EXPECT_FALSE(scene.level->failed());
    platform.tag = "Station";
    fail.onCollisionEnter(hit);
    EXPECT_TRUE(scene.level->failed());
    EXPECT_TRUE(scene.world.log().contains("ObstacleDetected"));
    // The failed panel comes two seconds after the failure, so the scene runs slightly longer than
    // that.
    scene.run(2.1f);
    EXPECT_TRUE(scene.failedPanel->activeSelf());
}

}  // namespace
