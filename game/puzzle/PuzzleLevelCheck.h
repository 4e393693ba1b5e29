#pragma once
// The content check of the puzzle's levels: every level object of "PuzzleGameplay" must read as a
// board (one fixed start, one fixed goal, three stars, not finished before a move), the solver must
// finish it with all its stars, its LevelLoader must say the fewest moves the solver found, and its
// hint markers must stand on the solver's track, in order.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct PuzzleLevelReport {
    std::string level;  // the level object's name
    int moves = 0;
    std::size_t states = 0;
};

struct PuzzleCheck {
    std::vector<std::string> problems;  // "scenes/PuzzleGameplay.json: Level3: ..."
    std::vector<PuzzleLevelReport> levels;
};

// The most states the check lets the solver keep for one level.
inline constexpr std::size_t puzzleCheckStates = 2'000'000;

// Checks one level object (loaded or live).
std::vector<std::string> checkPuzzleLevel(const engine::GameObject& level, PuzzleLevelReport& report);
PuzzleCheck checkPuzzleLevels(const std::filesystem::path& content);

}  // namespace game
