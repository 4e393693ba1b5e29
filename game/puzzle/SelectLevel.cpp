/*
 * Fills the level grid of the current pack and opens the level that is tapped. FillGrid first
 * reads the state of all levels from the store, then makes the buttons from that copy. The chosen
 * mode, pack and level live in static members of GameManager_RollBall, which carry the choice from
 * one scene to the next, so the pack must be set before this grid starts.
 */
#include "game/puzzle/SelectLevel.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/Analytics.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/LevelButtonScript.h"
#include "game/puzzle/PuzzleLooks.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

using Game = GameManager_RollBall;

void SelectLevel::start() {
    FillGrid();
    sendAnalyticsEvent(world(), "LSOpen_ModeTrainPuzzle");
}

void SelectLevel::FillGrid() {
    engine::GameObject* panel = world().find("Buttons-Panel");
    if (!panel || !buttonPrefab) {
        log().error("SelectLevel: the scene needs \"Buttons-Panel\" and a buttonPrefab");
        return;
    }
    // Each level's state, with the defaults of a grid entered for the first time: one transaction.
    struct Shown {
        int unlocked = 0;
        int stars = 0;
    };
    // A negative level count becomes 0, as it would otherwise turn into a huge size; the grid is
    // then empty.
    std::vector<Shown> shown(static_cast<std::size_t>(std::max(Game::currentMode_maxLevels, 0)));
    auto& store = storeOf(*this);
    store.transaction([&] {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int t = static_cast<int>(i) + 1;
            // Defaults go in before the reads below, so a first visit already sees them.
            writePuzzleLevelDefaults(store, Game::levelMode, Game::currentPack, t);
            shown[i].unlocked = store.getInt(keys::PuzzleLevel(Game::levelMode, Game::currentPack, t));
            // A locked level keeps 0 stars and its star key isn't read.
            if (shown[i].unlocked == 1)
                shown[i].stars = store.getInt(keys::PuzzleLevelStars(Game::levelMode, Game::currentPack, t));
        }
    });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        engine::GameObject* button =
            addGridButton(world(), buttonPrefab, *panel, static_cast<int>(i), {columns, spacing, top});
        // Without a button the rest of the grid is given up, and those already made stay.
        if (!button) return;
        engine::GameObject* unlocked = button->findChild("LevelUnlocked");
        engine::GameObject* lock = button->findChild("LockImage");
        // Each button is first set up as locked, with its number, and the lines after the check
        // below turn it into an open one.
        if (unlocked) unlocked->setActive(false);
        setLabel(button->findChild("Text"), std::to_string(t));
        // Locked levels stop here, before clickCalls, so tapping them loads nothing.
        if (shown[i].unlocked != 1) continue;
        if (lock) lock->setActive(false);
        auto* script = button->getComponent<LevelButtonScript>();
        if (auto* image = button->getComponent<engine::Image>(); image && script)
            showSprite(*image, script->levelUnlocked);
        if (unlocked) unlocked->setActive(true);
        if (script) script->SetStars(shown[i].stars);
        // Binds this button's own 1-based number: the button at index 0 calls LoadLevel(1).
        clickCalls(*button, *this, &SelectLevel::LoadLevel, t);
    }
}

void SelectLevel::LoadLevel(int level) {
    // Set before the load is requested, as loadScene is given only the scene's name.
    Game::currentLevel = level;
    require<engine::SceneManager>().loadScene(scenes::PuzzleGameplay);
}

TRACKSIDE_COMPONENT(SelectLevel) {
    t.field("buttonPrefab", &SelectLevel::buttonPrefab);
    t.field("columns", &SelectLevel::columns);
    t.field("spacing", &SelectLevel::spacing);
    t.field("top", &SelectLevel::top);
    t.field("txtUnclockedColor", &SelectLevel::txtUnclockedColor);
    t.op("FillGrid", &SelectLevel::FillGrid);
    t.op("LoadLevel", &SelectLevel::LoadLevel);
    // Reports a missing template as a rule failure on the field; FillGrid also checks it when it
    // runs.
    t.rule([](const SelectLevel& s, engine::RuleReport& r) {
        if (!s.buttonPrefab) r.fail("buttonPrefab", "must name the level button template");
    });
}

}  // namespace game
