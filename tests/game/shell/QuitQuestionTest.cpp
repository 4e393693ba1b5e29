#include "game/shell/QuitQuestion.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// The start-up screens move on in game time: while up, the question holds it; closed, it gives
// back the time scale it found.
TEST(QuitQuestion, HoldsTheGamesTimeWhileItIsUpAndGivesItBack) {
    engine::World world;
    world.time().setTimeScale(0.5f);
    engine::GameObject& dialog = world.create("QuitDialog");
    dialog.setActive(false);
    dialog.addComponent<game::QuitQuestion>();
    dialog.setActive(true);
    EXPECT_EQ(world.time().timeScale(), 0);
    dialog.setActive(false);
    EXPECT_EQ(world.time().timeScale(), 0.5f);
}

}  // namespace
