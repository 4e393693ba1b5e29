#pragma once
// The pack grid of the current mode: one button per pack, with its stars collected and a mark
// once its last level is finished; an unlocked pack opens its level grid.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/puzzle/ButtonGrid.h"

namespace game {

class SelectLevelPack : public engine::Component {
public:
    engine::Prefab buttonPrefab;
    // How the buttons are laid out on the panel.
    int columns = 1;
    engine::Vec2 spacing{0, 190};
    float top = 0;

    void FillGrid();
    // pack is 1-based.
    void LoadLevel(int pack);

    void start() override;
};

}  // namespace game
