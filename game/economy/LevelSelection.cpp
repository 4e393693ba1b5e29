/*
 * Refreshes the level panel each time it is enabled and records which level the player picks.
 * onEnable() takes the unlock count of the stored mode and uses it to switch the buttons and the
 * shine. The pick methods share one path: known() vets the index, the level goes to that mode's
 * own place, a stored key or a static, and highlight() marks it. Levels and selector are read with
 * the same index, so they must stay parallel.
 */
#include "game/economy/LevelSelection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/UnlockCounts.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void LevelSelection::onEnable() {
    world().time().setTimeScale(1);
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    if (MainMenuHandler::instance) MainMenuHandler::instance->chk();
    engine::SettingsStore& store = storeOf(*this);
    if (coin) coin->text = std::to_string(store.getInt(keys::Coins));
    // Has to come before the count below, which is read from the same store.
    writeLevelSelectionDefaults(store);
    UnlockedLevels = unlockedForStoredMode();
    // A count of 3 makes buttons 0 to 2 interactive. Every shine goes off first, since an earlier
    // visit may have lit another level.
    for (i = 0; i < int(Levels.size()); ++i) {
        showShine(i, false);
        if (Levels[std::size_t(i)]) Levels[std::size_t(i)]->interactable = i < UnlockedLevels.get();
    }
    // The count is at least 1, so this index is never negative; showShine() ignores one past the
    // last button.
    showShine(UnlockedLevels.get() - 1, true);
}

// Each mode has its own key and ceiling: a stored 20 comes back as 15 for traffic or junction and
// as 9 for the career.
int LevelSelection::unlockedForStoredMode() {
    const engine::SettingsStore& store = storeOf(*this);
    const std::string mode = store.getString(keys::Skybox);
    if (mode == modes::Traffic) {
        const int count = storedUnlockCount(store, keys::LevelsUnlocked3, ModeMaxUnlocked);
        log().info("sky traffic " + std::to_string(count));
        return count;
    }
    if (mode == modes::Junction)
        return storedUnlockCount(store, keys::LevelsUnlockedJunction, ModeMaxUnlocked);
    if (mode != modes::Day) log().warning("Skybox \"" + mode + "\" names no mode; showing the career levels");
    const int count = storedUnlockCount(store, keys::LevelsUnlocked, CareerMaxUnlocked);
    log().info("sky day " + std::to_string(count));
    return count;
}

void LevelSelection::showShine(int level, bool on) const {
    if (level < 0 || level >= int(Levels.size()) || !Levels[std::size_t(level)]) return;
    if (engine::GameObject* shine = Levels[std::size_t(level)]->gameObject().child(1)) shine->setActive(on);
}

// Vets only that the index fits both lists, because highlight() indexes Levels without a check of
// its own. Which levels can be pressed is settled by the interactable flag set in onEnable().
bool LevelSelection::known(int level) const {
    if (level >= 0 && level < int(Levels.size()) && level < int(selector.size())) return true;
    log().error(describe() + ": no level button " + std::to_string(level));
    return false;
}

void LevelSelection::LevelSelectionButton(int level) {
    if (!known(level)) return;
    // Stored from 0, the same base LevelButton::Click() uses for this key.
    storeOf(*this).setInt(keys::SelectedLevel, level);
    highlight(level, true);
}

void LevelSelection::LevelSelectionButtonTraffic(int level) {
    if (!known(level)) return;
    CurrentTrafficLevel = level;
    highlight(level, true);
}

void LevelSelection::LevelSelectionButtonJunction(int level) {
    if (!known(level)) return;
    CurrentTManagerLevel = level;
    highlight(level, true);
}

void LevelSelection::LevelSelectionButtonSnow(int level) {
    if (!known(level)) return;
    storeOf(*this).setInt(keys::SelectedLevel1, level);
    // Snow and night picks pass false, so highlight() stops after the selector and leaves the
    // button sizes alone.
    highlight(level, false);
}

void LevelSelection::LevelSelectionButtonNight(int level) {
    if (!known(level)) return;
    storeOf(*this).setInt(keys::SelectedLevel2, level);
    highlight(level, false);
}

void LevelSelection::highlight(int level, bool scale) {
    showOnly(selector, level);
    if (!scale) return;
    auto& tweens = engine::Tweens::install(world());
    for (const auto& button : Levels) {
        if (!button) continue;
        // Killed first: a grow still running from the previous pick would otherwise win.
        tweens.kill(button->gameObject());
        // Every button returns to size 1, the picked one too, so a repeated pick grows from the
        // same size.
        button->transform().localScale = {1, 1, 1};
    }
    if (const auto& picked = Levels[std::size_t(level)]) tweens.scale(picked->transform(), 1.1f, 1.0f);
}

TRACKSIDE_COMPONENT(LevelSelection) {
    t.field("Levels", &LevelSelection::Levels);
    t.field("selector", &LevelSelection::selector);
    t.field("coin", &LevelSelection::coin);
    t.op("LevelSelectionButton", &LevelSelection::LevelSelectionButton);
    t.op("LevelSelectionButtonTraffic", &LevelSelection::LevelSelectionButtonTraffic);
    t.op("LevelSelectionButtonJunction", &LevelSelection::LevelSelectionButtonJunction);
    t.op("LevelSelectionButtonSnow", &LevelSelection::LevelSelectionButtonSnow);
    t.op("LevelSelectionButtonNight", &LevelSelection::LevelSelectionButtonNight);
    // With 10 buttons and 8 selectors, known() would refuse levels 8 and 9, so the sizes are held
    // equal.
    t.rule([](const LevelSelection& l, engine::RuleReport& r) {
        if (l.selector.size() != l.Levels.size())
            r.fail("selector", "must hold one selector per level button");
    });
}

}  // namespace game
