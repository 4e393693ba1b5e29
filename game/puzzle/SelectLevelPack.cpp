#include "game/puzzle/SelectLevelPack.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/shell/StoredKeys.h"

namespace game {

using Game = GameManager_RollBall;

void SelectLevelPack::start() {
    FillGrid();
}

void SelectLevelPack::FillGrid() {
    engine::GameObject* panel = world().find("ButtonsPanel");
    if (!panel || !buttonPrefab) {
        log().error("SelectLevelPack: the scene needs \"ButtonsPanel\" and a buttonPrefab");
        return;
    }
    auto& store = storeOf(*this);
    for (int i = 0; i < Game::currentMode_maxPacks; ++i) {
        const int t = i + 1;
        engine::GameObject* button = addGridButton(world(), buttonPrefab, *panel, i, {columns, spacing, top});
        if (!button) return;
        engine::GameObject* unlocked = button->findChild("Unlocked");
        engine::GameObject* locked = button->findChild("Locked");
        engine::GameObject* completedMark = button->findChild("PackCompleted");
        setActive(unlocked, false);
        setActive(locked, true);
        writePuzzlePackDefaults(store, Game::levelMode, t);
        const int v = store.getInt(keys::PuzzlePack(Game::levelMode, t));
        const int completed = store.getInt(keys::PuzzlePackCompleted(Game::levelMode, t));
        const int collected = store.getInt(keys::PuzzlePackStars(Game::levelMode, t));
        if (v == 1) {
            setActive(unlocked, true);
            setLabel(unlocked ? unlocked->findChild("StarsCollectedText") : nullptr,
                     std::to_string(collected) + "/" + std::to_string(Game::currentMode_maxLevels * 3));
            setActive(locked, false);
        }
        setActive(completedMark, completed == 1);
        setLabel(button->findChild("PackName"), "Level Pack " + std::to_string(t));
        if (v != 1) continue;
        clickCalls(*button, *this, &SelectLevelPack::LoadLevel, t);
    }
}

void SelectLevelPack::LoadLevel(int pack) {
    Game::currentPack = pack;
    require<engine::SceneManager>().loadScene("SelectLevel");
}

TRACKSIDE_COMPONENT(SelectLevelPack) {
    t.field("buttonPrefab", &SelectLevelPack::buttonPrefab);
    t.field("columns", &SelectLevelPack::columns);
    t.field("spacing", &SelectLevelPack::spacing);
    t.field("top", &SelectLevelPack::top);
    t.op("FillGrid", &SelectLevelPack::FillGrid);
    t.op("LoadLevel", &SelectLevelPack::LoadLevel);
    t.rule([](const SelectLevelPack& s, engine::RuleReport& r) {
        if (!s.buttonPrefab) r.fail("buttonPrefab", "must name the pack button template");
    });
}

}  // namespace game
