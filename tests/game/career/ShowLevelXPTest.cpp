/*
 * Checks that activating the end panel writes the level's current XP into its text, with the
 * manager reached through GameManager::instance, and that closing and reopening the panel reads
 * the XP afresh.
 */
#include "game/career/ShowLevelXP.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/career/GameManager.h"

namespace {

TEST(ShowLevelXP, TheEndPanelShowsTheXpAsItStandsWhenItOpens) {
    engine::World world;
    engine::GameObject& holder = world.create("GameManager");
    holder.setActive(false);
    auto& level = holder.addComponent<game::GameManager>();
    game::GameManager::instance = &level;
    engine::GameObject& panel = world.create("LevelSucces");
    panel.setActive(false);
    auto& shown = panel.addComponent<game::ShowLevelXP>();
    shown.xpText = &panel.addComponent<engine::Text>();
    level.AddXP(220);
    panel.setActive(true);
    EXPECT_EQ(shown.xpText->text, "220");
    // 220 - 500 would be -280, but the total stops at zero.
    level.AddXP(-500);
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(shown.xpText->text, "0");
}

}  // namespace
