#pragma once
// A puzzle level as the solver sees it: cells in rows from the top, each empty or holding a piece
// with its openings (the edges its connection points sit on), its flags and its stars. Read from a
// level object (live or just loaded), so the content check, the bot and the tests share it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// Edges of a cell, counter-clockwise from the right; a clockwise turn moves each one back by one.
enum Edge : std::uint8_t { EdgeRight = 1, EdgeUp = 2, EdgeLeft = 4, EdgeDown = 8 };

struct PuzzlePiece {
    std::uint8_t openings = 0;  // Edge bits
    bool start = false, goal = false, fixed = false, rotatable = false, solid = false;
    int stars = 0;
    friend bool operator==(const PuzzlePiece&, const PuzzlePiece&) = default;
};

struct PuzzleBoard {
    int columns = 0, rows = 0;
    // columns * rows entries, row 0 at the top; a piece with no flags and no openings is a blocker
    // only when solid, and an empty cell is std::nullopt-like: `present` false.
    struct Cell {
        bool present = false;
        PuzzlePiece piece;
    };
    std::vector<Cell> cells;
    engine::Vec2 cellSize{1, 1};
    // World (the level's) position of the top-left corner of the grid.
    engine::Vec2 origin{0, 0};

    int index(int column, int row) const { return row * columns + column; }
    int totalStars() const;
    // The centre of a cell in the level object's space.
    engine::Vec2 centre(int column, int row) const;
};

// The openings after one clockwise quarter turn.
std::uint8_t turnedClockwise(std::uint8_t openings);

struct BoardRead {
    PuzzleBoard board;
    std::vector<std::string> errors;  // each names the tile and what is wrong
};

// Reads the board under a level object: its "Tiles" (with a Board) and their Tile children.
BoardRead readBoard(const engine::GameObject& level);

}  // namespace game
