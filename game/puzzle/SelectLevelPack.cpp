/*
 * Fills the pack grid of the current mode and opens the level grid of the pack that is tapped. As
 * in the level grid, the stored state is read in one transaction and the buttons are made from
 * that copy afterwards. LoadLevel here takes a pack number, stores it as the current pack and
 * loads the level selection, which reads it from there.
 */
#include "game/puzzle/SelectLevelPack.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

using Game = GameManager_RollBall;

void SelectLevelPack::start() {
    FillGrid();
}

void SelectLevelPack::FillGrid() {
    engine::GameObject* panel = world().find("ButtonsPanel");
    // Without a panel or a template nothing can be built, so the store isn't touched either.
    if (!panel || !buttonPrefab) {
        log().error("SelectLevelPack: the scene needs \"ButtonsPanel\" and a buttonPrefab");
        return;
    }
    // Each pack's state, with the defaults of a grid entered for the first time: one transaction.
    struct Shown {
        int unlocked = 0;
        int completed = 0;
        int stars = 0;
    };
    // A pack count below 0 becomes 0, giving an empty grid instead of a huge allocation.
    std::vector<Shown> shown(static_cast<std::size_t>(std::max(Game::currentMode_maxPacks, 0)));
    auto& store = storeOf(*this);
    store.transaction([&] {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int t = static_cast<int>(i) + 1;
            // Written before the reads, so that a first visit finds the default values already in
            // place.
            writePuzzlePackDefaults(store, Game::levelMode, t);
            shown[i] = {store.getInt(keys::PuzzlePack(Game::levelMode, t)),
                        store.getInt(keys::PuzzlePackCompleted(Game::levelMode, t)),
                        store.getInt(keys::PuzzlePackStars(Game::levelMode, t))};
        }
    });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        // Unpacks in the order of Shown's fields: v is the unlocked flag, then the completed flag
        // and the stars.
        const auto [v, completed, collected] = shown[i];
        engine::GameObject* button =
            addGridButton(world(), buttonPrefab, *panel, static_cast<int>(i), {columns, spacing, top});
        if (!button) return;
        engine::GameObject* unlocked = button->findChild("Unlocked");
        engine::GameObject* locked = button->findChild("Locked");
        engine::GameObject* completedMark = button->findChild("PackCompleted");
        // Both marks are set whatever the template had showing, then swapped for an open pack.
        setActive(unlocked, false);
        setActive(locked, true);
        if (v == 1) {
            setActive(unlocked, true);
            // The total assumes 3 stars a level: 17 collected in a pack of 20 levels reads
            // "17/60".
            setLabel(unlocked ? unlocked->findChild("StarsCollectedText") : nullptr,
                     std::to_string(collected) + "/" + std::to_string(Game::currentMode_maxLevels * 3));
            setActive(locked, false);
        }
        // Follows its own stored flag, apart from whether the pack is unlocked.
        setActive(completedMark, completed == 1);
        setLabel(button->findChild("PackName"), "Level Pack " + std::to_string(t));
        // A locked pack still shows its name but gets no click action.
        if (v != 1) continue;
        clickCalls(*button, *this, &SelectLevelPack::LoadLevel, t);
    }
}

void SelectLevelPack::LoadLevel(int pack) {
    // Must be in place when the level grid starts, since its keys and its buttons are built from
    // this number.
    Game::currentPack = pack;
    require<engine::SceneManager>().loadScene(scenes::SelectLevel);
}

TRACKSIDE_COMPONENT(SelectLevelPack) {
    t.field("buttonPrefab", &SelectLevelPack::buttonPrefab);
    t.field("columns", &SelectLevelPack::columns);
    t.field("spacing", &SelectLevelPack::spacing);
    t.field("top", &SelectLevelPack::top);
    t.op("FillGrid", &SelectLevelPack::FillGrid);
    t.op("LoadLevel", &SelectLevelPack::LoadLevel);
    // Lets a check of the scene's data report a missing template before FillGrid meets it and logs
    // an error.
    t.rule([](const SelectLevelPack& s, engine::RuleReport& r) {
        if (!s.buttonPrefab) r.fail("buttonPrefab", "must name the pack button template");
    });
}

}  // namespace game
