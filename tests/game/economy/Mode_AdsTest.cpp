/*
 * Checks a cover that hides a closed mode: on waking it reads the stored flag of the mode it names
 * and switches its own object off unless that flag is zero.
 */
#include "game/economy/Mode_Ads.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"

namespace {

namespace keys = game::keys;

TEST(Mode_Ads, TheCoverStaysWhileTheModeIsClosedAndGoesOnceItIsOpen) {
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {-2, false}};
    for (const auto& [stored, covered] : cases) {
        engine::MemorySettings store;
        engine::World world;
        world.setService<engine::SettingsStore>(&store);
        store.setInt(keys::Mode(game::modes::Junction), stored);
        // The other mode gets a different value, so for 0 and 1 reading the wrong key would flip
        // the result.
        store.setInt(keys::Mode(game::modes::Traffic), 1 - stored);
        auto& cover = world.create("JunctionLock");
        cover.setActive(false);
        cover.addComponent<game::Mode_Ads>().ModeName = "Junction";
        cover.setActive(true);
        EXPECT_EQ(cover.activeSelf(), covered) << stored;
    }
}

TEST(Mode_Ads, TheCoverIsAskedAgainEachTimeThePanelOpens) {
    engine::MemorySettings store;
    engine::World world;
    world.setService<engine::SettingsStore>(&store);
    auto& panel = world.create("ModeSelection");
    auto& cover = panel.addChild("TrafficLock");
    cover.addComponent<game::Mode_Ads>().ModeName = "Traffic";
    EXPECT_TRUE(cover.activeSelf());
    panel.setActive(false);
    // The cover's own active flag stays on while its parent is off, so reopening the panel wakes
    // it and the new value is read.
    store.setInt(keys::Mode(game::modes::Traffic), 1);
    panel.setActive(true);
    EXPECT_FALSE(cover.activeSelf());
}

}  // namespace
