// OffPanel and OffUnscalled: panels that switch themselves or a companion off.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/shell/OffPanel.h"
#include "game/shell/OffUnscalled.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

TEST(OffPanel, ClosingThePanelClosesItsCompanion) {
    engine::World world;
    auto& companion = world.create("Shade");
    auto& panel = world.create("Panel");
    panel.addComponent<game::OffPanel>().OffObject = &companion;
    stepFrames(world, 1);
    panel.setActive(false);
    // Read with no frame in between, so the companion has to close within the panel's own
    // setActive call.
    EXPECT_FALSE(companion.activeSelf());
}

TEST(OffUnscalled, ClosesAfterThreeRealSecondsEvenWhilePaused) {
    engine::World world;
    auto& panel = world.create("Notice");
    panel.setActive(false);
    panel.addComponent<game::OffUnscalled>();
    world.time().setTimeScale(0);
    panel.setActive(true);
    // 178 frames are 2.97 s and three more make 3.02 s, so the two checks bracket the three-second
    // delay.
    stepFrames(world, 178);
    EXPECT_TRUE(panel.activeSelf());
    stepFrames(world, 3);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(OffUnscalled, ReopeningEarlyGivesTheFullDelayAgain) {
    engine::World world;
    auto& panel = world.create("Notice");
    panel.addComponent<game::OffUnscalled>();
    // Two seconds pass before the panel is reopened. After the next 120 frames, 4 s have gone by
    // since the first opening but only 2 s since the second, so the panel must still be open; 62
    // more frames bring the second run to 3.03 s.
    stepFrames(world, 120);
    panel.setActive(false);
    panel.setActive(true);
    stepFrames(world, 120);
    EXPECT_TRUE(panel.activeSelf()) << "the first run's wait must not close the reopened panel";
    stepFrames(world, 62);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
