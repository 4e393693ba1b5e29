/*
 * Picks the next menu button from the scene's name, the chosen pack and the marks now showing on
 * the grid. It only reads the world, so the caller does the tapping.
 */
#include "game/puzzle/PuzzleMenuRoute.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/shell/SceneNames.h"

namespace game {

namespace {

// The last button on the panel whose `open` child shows: the grids open their buttons in order.
engine::Button* furthestOpen(const engine::World& world, const char* panelPath, const char* open) {
    const engine::GameObject* panel = world.find(panelPath);
    if (!panel) return nullptr;
    engine::Button* furthest = nullptr;
    // Each match replaces the one before, so the last in child order wins: with levels 1 to 3 open
    // and 4 locked, the third button is returned.
    for (const auto& button : panel->children()) {
        const engine::GameObject* mark = button->findChild(open);
        // Both the button and its mark must really show, as a locked button may still hold a
        // hidden mark.
        if (button->activeInHierarchy() && mark && mark->activeInHierarchy())
            if (auto* click = button->getComponent<engine::Button>()) furthest = click;
    }
    return furthest;
}

engine::Button* buttonAt(const engine::World& world, const char* path) {
    const engine::GameObject* object = world.find(path);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

}  // namespace

engine::Button* nextMenuButton(const engine::World& world, std::string_view scene) {
    if (scene == scenes::SelectPackScene) return furthestOpen(world, "Canvas/ButtonsPanel", "Unlocked");
    if (scene != scenes::SelectLevel) return nullptr;
    if (GameManager_RollBall::currentPack < 1) return buttonAt(world, "Canvas/Back");
    return furthestOpen(world, "Canvas/Buttons-Panel", "LevelUnlocked");
}

}  // namespace game
