/*
 * Splits the index into row and column; a column count below 1 is taken as 1, avoiding division by
 * zero.
 */
#include "game/puzzle/GridPlacement.h"

namespace game {

engine::Vec2 gridPlace(int index, int columns, const engine::Vec2& spacing, float top) {
    const int across = columns < 1 ? 1 : columns;
    // With 4 columns, indices 0 to 3 give -1.5, -0.5, 0.5 and 1.5.
    const float column = static_cast<float>(index % across) - static_cast<float>(across - 1) * 0.5f;
    return {column * spacing.x, top - static_cast<float>(index / across) * spacing.y};
}

}  // namespace game
