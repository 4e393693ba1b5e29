/*
 * Turns a level's object tree into the plain grid that the solver works on. readBoard finds the
 * authored Board, maps each Tile child to a cell by its position, and lets readPiece take the
 * tile's flags, openings and stars. Faulty tiles are reported and left out while reading goes on,
 * so one pass gathers the errors of all tiles.
 */
#include "game/puzzle/PuzzleBoard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Tile.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// How far off a cell's centre a tile may be authored, as a share of the cell.
constexpr float offCentre = 0.05f;

// The longer axis decides the edge: (0.4, -0.1) is right and (0.1, -0.4) is down. A tie goes to
// the horizontal edge, and a zero offset counts as left.
std::uint8_t edgeOf(const Vec3& offset) {
    if (std::abs(offset.x) >= std::abs(offset.y)) return offset.x > 0 ? EdgeRight : EdgeLeft;
    return offset.y > 0 ? EdgeUp : EdgeDown;
}

const engine::GameObject* childNamed(const engine::GameObject& object, const char* name) {
    for (const auto& child : object.children())
        if (child->name == name) return child.get();
    return nullptr;
}

void readPiece(const engine::GameObject& object, const Tile& tile, PuzzlePiece& piece) {
    piece.start = tile.isStartTile;
    piece.goal = tile.isGoalTile;
    piece.fixed = tile.isFixed;
    piece.rotatable = tile.isRotatable;
    piece.solid = tile.isSolid;
    for (const char* name : {"connection_point_1", "connection_point_2"}) {
        if (tile.isSolid) break;
        // A start or goal tile is an end of the track, so only its first connection point makes an
        // opening.
        if ((tile.isStartTile || tile.isGoalTile) && std::string_view(name) == "connection_point_2") break;
        // The tile's rotation is applied first, so openings are as seen on the board: a point at
        // (0.5, 0) on a tile turned a quarter counter-clockwise opens up, not right.
        if (const auto* point = childNamed(object, name))
            piece.openings |= edgeOf(object.transform.localRotation * point->transform.localPosition);
    }
    for (const auto& child : object.children())
        if (child->tag == "star-collectable") ++piece.stars;
}

}  // namespace

int PuzzleBoard::totalStars() const {
    int total = 0;
    for (const Cell& cell : cells)
        if (cell.present) total += cell.piece.stars;
    return total;
}

// Rows count downwards while y grows upwards, hence the minus. With origin (0, 0) and cells of 2
// by 2, column 1 of row 0 has its centre at (3, -1).
Vec2 PuzzleBoard::centre(int column, int row) const {
    return {origin.x + cellSize.x * (static_cast<float>(column) + 0.5f),
            origin.y - cellSize.y * (static_cast<float>(row) + 0.5f)};
}

// Each bit moves down one place and the lowest wraps to the top. Right and up (3) give 1 | 24 =
// 25, which the mask cuts to 9, right and down.
std::uint8_t turnedClockwise(std::uint8_t openings) {
    // Right -> down, up -> right, left -> up, down -> left.
    return static_cast<std::uint8_t>(((openings >> 1) | (openings << 3)) & 0xF);
}

BoardRead readBoard(const engine::GameObject& level) {
    BoardRead read;
    const engine::GameObject* tiles = level.findChild("Tiles");
    const Board* authored = tiles ? tiles->getComponent<Board>() : nullptr;
    // Nothing can be placed without the grid's size, so this is the one error that ends the read
    // at once, with an empty board.
    if (!authored) {
        read.errors.push_back("has no child \"Tiles\" with a Board");
        return read;
    }
    PuzzleBoard& board = read.board;
    board.columns = static_cast<int>(authored->mapSize.x);
    board.rows = static_cast<int>(authored->mapSize.y);
    board.cellSize = authored->cellSize();
    board.origin = Vec2(tiles->transform.localPosition);
    board.cells.assign(static_cast<std::size_t>(board.columns * board.rows), {});
    for (const auto& child : tiles->children()) {
        const Tile* tile = child->getComponent<Tile>();
        if (!tile) continue;
        const Vec3 at = child->transform.localPosition;
        // Undoes centre(): a tile on a cell's centre gives a whole number. With cells 2 wide, x =
        // 5 gives 5 / 2 - 0.5 = 2, so column 2.
        const float x = at.x / board.cellSize.x - 0.5f;
        const float y = -at.y / board.cellSize.y - 0.5f;
        const int column = static_cast<int>(std::lround(x));
        const int row = static_cast<int>(std::lround(y));
        const std::string where = "tile \"" + child->name + "\"";
        if (std::abs(x - static_cast<float>(column)) > offCentre ||
            std::abs(y - static_cast<float>(row)) > offCentre) {
            read.errors.push_back(where + " must stand on a cell's centre");
            continue;
        }
        if (column < 0 || row < 0 || column >= board.columns || row >= board.rows) {
            read.errors.push_back(where + " stands outside the " + std::to_string(board.columns) + "x" +
                                  std::to_string(board.rows) + " board");
            continue;
        }
        // The index is valid only after the range check above; a column past the edge would
        // otherwise land in a neighbouring row.
        auto& cell = board.cells[static_cast<std::size_t>(board.index(column, row))];
        // The first tile in child order keeps the cell; later ones are only reported.
        if (cell.present) {
            read.errors.push_back(where + " shares its cell with another tile");
            continue;
        }
        cell.present = true;
        readPiece(*child, *tile, cell.piece);
    }
    return read;
}

}  // namespace game
