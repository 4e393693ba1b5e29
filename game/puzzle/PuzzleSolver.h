#pragma once
// Finds the fewest slides and turns that finish a board with all its stars: a breadth-first search
// over board states. A state whose track is complete ends there (the ball sets off at once), so a
// track finished without every star is a dead end, as it is for the player. It runs in slices
// (step), so a bot can think over several frames, and it allocates only when it is made.

#include <cstdint>
#include <vector>

#include "game/puzzle/PuzzleBoard.h"

namespace game {

struct PuzzleMove {
    enum class Kind { Slide, Turn };
    Kind kind = Kind::Slide;
    int column = 0, row = 0;      // the tile's cell (row 0 at the top)
    int toColumn = 0, toRow = 0;  // a slide's free cell
    friend bool operator==(const PuzzleMove&, const PuzzleMove&) = default;
};

// The track a board's state makes from its start tile: complete when it ends at the goal.
struct PuzzleTrack {
    bool complete = false;
    int stars = 0;
    std::vector<int> cells;  // cell indices after the start, the goal last
};
PuzzleTrack walkTrack(const PuzzleBoard& board);

class PuzzleSolver {
public:
    enum class Status { Searching, Solved, Unsolvable, TooLarge };

    // Keeps at most maxStates states; the memory for them is taken now.
    PuzzleSolver(const PuzzleBoard& board, std::size_t maxStates);

    // Works through about `budget` successor boards (each looked up, and kept when new), whole
    // states at a time, so the last state may take it a few boards over; returns the status then.
    // A bot's budget a frame bounds that frame's cost.
    Status step(std::size_t budget);
    // Searches to the end: solved, unsolvable, or past its states.
    Status solve();
    Status status() const { return status_; }
    // Once solved: the moves, in order.
    const std::vector<PuzzleMove>& solution() const { return solution_; }
    std::size_t statesSeen() const { return count_; }
    // The board after the solution (or as it starts, before): its track is the one the hint shows.
    PuzzleBoard solvedBoard() const;

private:
    // A cell: 0 empty, else 1 + the piece's place in kinds_ (each turn of a rotatable piece is a kind).
    using Code = std::uint8_t;
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    const Code* state(std::uint32_t i) const { return &codes_[static_cast<std::size_t>(i) * cellCount_]; }
    Code codeOf(const PuzzlePiece& piece);
    std::uint32_t add(const Code* codes, std::uint32_t parent, std::uint16_t move);
    std::uint64_t hash(const Code* codes) const;
    PuzzleTrack track(const Code* codes) const;
    void expand(std::uint32_t from);
    void finish(std::uint32_t solvedState);
    PuzzleMove unpack(std::uint16_t move) const;

    PuzzleBoard board_;
    std::vector<PuzzlePiece> kinds_;
    std::vector<Code> turned_;  // by code: the code after a clockwise turn
    std::size_t cellCount_ = 0;
    std::size_t maxStates_ = 0;
    std::vector<Code> codes_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint16_t> move_;  // from cell, to cell and kind, packed
    std::vector<std::uint8_t> ends_;   // 1: the track is complete there (solved or dead)
    std::vector<std::uint32_t> table_;
    std::vector<Code> scratch_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t tries_ = 0;  // successor boards looked up so far
    int totalStars_ = 0;
    Status status_ = Status::Searching;
    std::vector<PuzzleMove> solution_;
    std::uint32_t solved_ = none;
};

}  // namespace game
