/*
 * Answers two questions about an authored board, its brush sprite and its cell size, and registers
 * its fields with the limits that the puzzle's sums rely on.
 */
#include "game/puzzle/Board.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

std::string Board::currentTileBrush() const {
    if (tileID < 0 || tileID >= static_cast<int>(spriteReferences.size())) return {};
    return spriteReferences[static_cast<std::size_t>(tileID)];
}

engine::Vec2 Board::cellSize() const {
    // Tiles of 100 pixels at 100 pixels to the unit make cells of 1 by 1.
    return tileSize / static_cast<float>(pixelsToUnits);
}

TRACKSIDE_COMPONENT(Board) {
    t.field("mapSize", &Board::mapSize);
    t.field("texture2D", &Board::texture2D);
    t.field("tileSize", &Board::tileSize);
    t.field("tilePadding", &Board::tilePadding);
    t.field("gridSize", &Board::gridSize);
    t.field("spriteReferences", &Board::spriteReferences);
    t.field("pixelsToUnits", &Board::pixelsToUnits);
    t.field("tileID", &Board::tileID);
    t.field("screenBounds", &Board::screenBounds);
    t.field("tiles", &Board::tiles);
    t.field("boardSprite", &Board::boardSprite);
    t.rule([](const Board& b, engine::RuleReport& r) {
        // At 8 by 8 the board has 64 cells, the number of waypoints Ball reserves room for.
        if (b.mapSize.x < 1 || b.mapSize.y < 1 || b.mapSize.x > 8 || b.mapSize.y > 8)
            r.fail("mapSize", "must be 1 to 8 cells each way");
        if (b.tileSize.x <= 0 || b.tileSize.y <= 0) r.fail("tileSize", "must be above 0");
        // cellSize and AdjustBoardSize divide by it.
        if (b.pixelsToUnits <= 0) r.fail("pixelsToUnits", "must be above 0");
    });
}

}  // namespace game
