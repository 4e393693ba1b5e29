// Rotate, Rotator and ROTATE: decorative spinners, all frame-rate independent.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/shell/ROTATE.h"
#include "game/shell/Rotate.h"
#include "game/shell/Rotator.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

// The tolerance absorbs the rounding that builds up over many small turns.
void expectNear(const engine::Vec3& a, const engine::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(ROTATE, TurnsTwiceASecondAboutItsXAxisAtAnyFrameRate) {
    // At two turns a second a quarter turn takes 0.125 s, which is a whole number of frames at
    // each of these lengths: 10, 5 and 1.
    for (float frame : {1.0f / 80, 1.0f / 40, 1.0f / 8}) {
        engine::World world;
        auto& wheel = world.create("Wheel");
        wheel.addComponent<game::ROTATE>();
        // The added 0.5 rounds to the nearest frame; a plain cast would cut 9.999 down to 9.
        const int quarter = int(0.125f / frame + 0.5f);
        stepFrames(world, quarter, frame);
        expectNear(wheel.transform.forward(), {0, -1, 0});
        // Three more quarters complete the turn, so forward is back at its starting direction.
        stepFrames(world, 3 * quarter, frame);
        expectNear(wheel.transform.forward(), {0, 0, 1});
    }
}

TEST(Rotate, TurnsAboutTheVerticalAtAHundredDegreesASecondKeepingItsTilt) {
    engine::World world;
    auto& sign = world.create("Sign");
    sign.transform.setEulerAngles({20, 0, 0});
    sign.addComponent<game::Rotate>();
    // 0.9 s at 100 degrees a second gives the 90 expected for y, while the 20 degrees of tilt stay
    // as they were.
    stepFrames(world, 54);  // 0.9 s
    const engine::Vec3 euler = sign.transform.eulerAngles();
    EXPECT_NEAR(euler.x, 20, 1e-2f);
    EXPECT_NEAR(euler.y, 90, 1e-2f);
    EXPECT_NEAR(euler.z, 0, 1e-2f);
}

TEST(Rotator, SpinsAboutItsWeightedAxesAtItsSpeed) {
    engine::World world;
    auto& fan = world.create("Fan");
    auto& rotator = fan.addComponent<game::Rotator>();
    rotator.dir = {0, 0, 1};
    rotator.speed = 90;
    // 60 frames are one second, so 90 degrees about z carry the right axis from (1, 0, 0) to (0,
    // 1, 0).
    stepFrames(world, 60);
    expectNear(fan.transform.right(), {0, 1, 0});
}

}  // namespace
