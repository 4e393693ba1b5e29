#pragma once
// The level grid of the chosen pack: one button per level, locked ones without an action,
// unlocked ones with their best stars, opening "PuzzleGameplay".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/puzzle/ButtonGrid.h"

namespace game {

class SelectLevel : public engine::Component {
public:
    engine::Prefab buttonPrefab;
    engine::Color txtUnclockedColor{84.0f / 255, 40.0f / 255, 15.0f / 255, 1};
    // How the buttons are laid out on the panel.
    int columns = 4;
    engine::Vec2 spacing{150, 150};
    float top = 0;

    void FillGrid();
    void LoadLevel(int level);

    void start() override;
};

}  // namespace game
