#include "game/puzzle/SelectLevel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/Analytics.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/LevelButtonScript.h"
#include "game/puzzle/PuzzleLooks.h"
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
    auto& store = storeOf(*this);
    for (int i = 0; i < Game::currentMode_maxLevels; ++i) {
        const int t = i + 1;
        engine::GameObject* button = addGridButton(world(), buttonPrefab, *panel, i, {columns, spacing, top});
        if (!button) return;
        engine::GameObject* unlocked = button->findChild("LevelUnlocked");
        engine::GameObject* lock = button->findChild("LockImage");
        if (unlocked) unlocked->setActive(false);
        const std::string key = keys::PuzzleLevel(Game::levelMode, Game::currentPack, t);
        writePuzzleLevelDefaults(store, Game::levelMode, Game::currentPack, t);
        const int v = store.getInt(key);
        const int starsEarned =
            v == 1 ? store.getInt(keys::PuzzleLevelStars(Game::levelMode, Game::currentPack, t)) : 0;
        setLabel(button->findChild("Text"), std::to_string(t));
        if (v != 1) continue;
        if (lock) lock->setActive(false);
        auto* script = button->getComponent<LevelButtonScript>();
        if (auto* image = button->getComponent<engine::Image>(); image && script)
            showSprite(*image, script->levelUnlocked);
        if (unlocked) unlocked->setActive(true);
        if (script) script->SetStars(starsEarned);
        clickCalls(*button, *this, &SelectLevel::LoadLevel, t);
    }
}

void SelectLevel::LoadLevel(int level) {
    Game::currentLevel = level;
    require<engine::SceneManager>().loadScene("PuzzleGameplay");
}

TRACKSIDE_COMPONENT(SelectLevel) {
    t.field("buttonPrefab", &SelectLevel::buttonPrefab);
    t.field("columns", &SelectLevel::columns);
    t.field("spacing", &SelectLevel::spacing);
    t.field("top", &SelectLevel::top);
    t.field("txtUnclockedColor", &SelectLevel::txtUnclockedColor);
    t.op("FillGrid", &SelectLevel::FillGrid);
    t.op("LoadLevel", &SelectLevel::LoadLevel);
    t.rule([](const SelectLevel& s, engine::RuleReport& r) {
        if (!s.buttonPrefab) r.fail("buttonPrefab", "must name the level button template");
    });
}

}  // namespace game
