// A tutorial checkpoint: it checks its barrier when something first comes into it, points at the
// barrier (and all but stops time) only when the barrier is not as it should be, and fires once.
#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/Movement.h"
#include "game/traffic/TutorialTraffic.h"
#include "support/CaseName.h"

namespace {

struct CheckCase {
    const char* name;
    bool right;   // checks the right barrier
    bool up;      // expects it raised
    bool raised;  // how the barrier stands
    bool hint;
};

class Checkpoint : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checkpoint, HintsOnlyAtABarrierInTheWrongStateAndFiresOnce) {
    const CheckCase c = GetParam();
    testsupport::TrafficScene scene;
    game::Movement& right = scene.world.create("Right").addComponent<game::Movement>();
    game::Movement& left = scene.world.create("Left").addComponent<game::Movement>();
    scene.run(1.0f / 60);  // the barriers' own start raises them
    right.isMouseUp = left.isMouseUp = c.raised;
    engine::GameObject& object = scene.volume("CheckPoint", "Untagged", {500, 0, 500});
    auto& checkpoint = object.addComponent<game::TutorialTraffic>();
    checkpoint.RightDirection = c.right;
    checkpoint.RightDoor = &right;
    checkpoint.LeftDoor = &left;
    checkpoint.Up = c.up;
    engine::GameObject& train = scene.volume("Train", "Player", {500, 0, 500});

    checkpoint.onTriggerEnter(*train.getComponent<engine::Collider>());
    engine::GameObject* pointing =
        c.right ? scene.level->FirstIndicator.get() : scene.level->SecondIndicator.get();
    engine::GameObject* other =
        c.right ? scene.level->SecondIndicator.get() : scene.level->FirstIndicator.get();
    EXPECT_EQ(pointing->activeSelf(), c.hint);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(checkpoint.Up, c.hint ? !c.up : c.up);
    EXPECT_FALSE(object.getComponent<engine::Collider>()->enabled()) << "it fires once";
    scene.run(0.2f);
    EXPECT_FLOAT_EQ(scene.world.time().timeScale(), c.hint ? 0.01f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Checkpoint,
                         ::testing::Values(CheckCase{"RightRaisedBeforeATrain", true, false, true, true},
                                           CheckCase{"RightAlreadyLowered", true, false, false, false},
                                           CheckCase{"LeftLoweredAfterTheTrain", false, true, false, true},
                                           CheckCase{"LeftAlreadyRaised", false, true, true, false}),
                         testsupport::caseName<CheckCase>);

}  // namespace
