#include "game/puzzle/SelectLevelPack.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/GridPlacement.h"
#include "game/shell/StoredKeys.h"

namespace game {

using Game = GameManager_RollBall;

namespace {

void setText(engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->getComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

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
        engine::GameObject* button = world().instantiate(buttonPrefab, panel);
        if (!button) return;
        if (auto* rect = button->getComponent<engine::RectTransform>())
            rect->anchoredPosition = gridPlace(i, columns, spacing, top);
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
            setText(unlocked ? unlocked->findChild("StarsCollectedText") : nullptr,
                    std::to_string(collected) + "/" + std::to_string(Game::currentMode_maxLevels * 3));
            setActive(locked, false);
        }
        setActive(completedMark, completed == 1);
        setText(button->findChild("PackName"), "Level Pack " + std::to_string(t));
        if (v != 1) continue;
        if (auto* click = button->getComponent<engine::Button>()) {
            engine::Ref<SelectLevelPack> self(this);
            click->addListener([self, t] {
                if (self) self->LoadLevel(t);
            });
        }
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
