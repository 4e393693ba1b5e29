/*
 * Prepares the second menu layout and switches its pages. start opens the page held in the static
 * DefaultMenu, which can be set before the scene loads, then fills in the balance and the volume
 * from the settings store.
 */
#include "game/shell/MenuManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void MenuManager::start() {
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    world().time().setTimeScale(1);
    ShowMenu(DefaultMenu);
    instance = this;
    engine::SettingsStore& store = storeOf(*this);
    if (MoneyAvail) MoneyAvail->text = std::to_string(store.getInt(keys::TotalMoney));
    // Comes before the volume is read, so that read sees any defaults written here.
    writeAudioDefaults(store);
    require<engine::Audio>().setMasterVolume(store.getFloat(keys::Music));
}

void MenuManager::ShowMenu(Menu menu) {
    const int page = int(menu);
    // With five pages, 0 to 4 pass. Page 5 is logged and the current page stays on show.
    if (page < 0 || page >= int(AllMenus.size())) {
        log().error(describe() + ": no page " + std::to_string(page) + " among " +
                    std::to_string(AllMenus.size()));
        return;
    }
    showOnly(AllMenus, page);
}

TRACKSIDE_COMPONENT(MenuManager) {
    t.field("MoneyAvail", &MenuManager::MoneyAvail);
    t.field("AllMenus", &MenuManager::AllMenus);
    t.op("ShowMenu", &MenuManager::ShowMenu);
    t.rule([](const MenuManager& m, engine::RuleReport& r) {
        // Settings has the value 4, so the list needs five entries for that page to exist.
        if (m.AllMenus.size() < 5) r.fail("AllMenus", "must hold the pages 0 to 4");
    });
}

}  // namespace game
