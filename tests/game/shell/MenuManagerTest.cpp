/*
 * Checks a page switcher that shows page 0 after its first frame and then swaps pages through
 * ShowMenu, where the enum value picks the entry in AllMenus. Pages builds five pages without
 * hiding any, so the manager has to do that itself, and shown() sums up the result as one number.
 */
#include "game/shell/MenuManager.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

struct Pages {
    // Declared before the world that points to it, so it is destroyed after it.
    engine::MemorySettings store;
    engine::World world;
    engine::Audio* audio = &engine::Audio::install(world, engine::AudioBackend::Silent);
    game::MenuManager* menu = nullptr;

    Pages() {
        world.setService<engine::SettingsStore>(&store);
        auto& root = world.create("Menus");
        menu = &root.addComponent<game::MenuManager>();
        menu->MoneyAvail = &root.addComponent<engine::Text>();
        for (int i = 0; i < 5; ++i) menu->AllMenus.emplace_back(&root.addChild("Page" + std::to_string(i)));
    }
    // Gives the index of the one active page, -1 when none is active and -2 when several are. With
    // pages 1 and 3 active, page goes from -1 to 1 and then to -2, where it stays.
    int shown() const {
        int page = -1;
        for (std::size_t i = 0; i < menu->AllMenus.size(); ++i)
            if (menu->AllMenus[i]->activeSelf()) page = page == -1 ? int(i) : -2;
        return page;
    }
};

TEST(MenuManager, StartsOnTheMainPageWithTheShopBalanceAndTheStoredMusicVolume) {
    Pages p;
    p.store.setInt(keys::TotalMoney, 900);
    p.store.setInt(keys::Coins, 5);
    p.store.setFloat(keys::Music, 0.3f);
    p.world.time().setTimeScale(0);
    stepFrames(p.world, 1);
    EXPECT_EQ(game::MenuManager::instance, p.menu);
    EXPECT_EQ(p.shown(), 0);
    EXPECT_EQ(p.menu->MoneyAvail->text, "900") << "the shops' balance, not the coins";
    EXPECT_FLOAT_EQ(p.audio->masterVolume(), 0.3f);
    // Sound was never written here, so this 1 is a default stored at start, while the music value
    // that was present is kept.
    EXPECT_EQ(p.store.getFloat(keys::Sound), 1.0f);
    EXPECT_EQ(p.world.time().timeScale(), 1.0f);
}

TEST(MenuManager, ShowMenuShowsExactlyOnePageAndRefusesOneItDoesNotHave) {
    Pages p;
    stepFrames(p.world, 1);
    p.menu->ShowMenu(game::Menu(3));
    EXPECT_EQ(p.shown(), 3);
    p.menu->ShowMenu(game::Menu::Settings);
    EXPECT_EQ(p.shown(), 4);
    // Only indices 0 to 4 exist, so 9 must leave page 4 open and log a single error.
    p.menu->ShowMenu(game::Menu(9));
    EXPECT_EQ(p.shown(), 4);
    EXPECT_EQ(p.world.log().errorCount(), 1u);
}

}  // namespace
