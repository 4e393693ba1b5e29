#include "game/puzzle/PuzzleSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::PuzzleBoard;
using game::PuzzleMove;
using game::PuzzlePiece;
using game::PuzzleSolver;

// One character a cell, rows from the top: S start (opens right), G goal (opens left), - and |
// straights, L and J and r and 7 curves (the corner they join: up-right, up-left, down-right,
// down-left), # solid, . empty. A following * gives the tile a star; lowercase t before it makes it
// turn, f fixes it.
PuzzleBoard board(const std::vector<std::string>& rows) {
    PuzzleBoard b;
    b.rows = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        int columns = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            PuzzleBoard::Cell cell;
            bool turns = false, fixed = false;
            while (row[i] == 't' || row[i] == 'f') (row[i++] == 't' ? turns : fixed) = true;
            const char c = row[i];
            PuzzlePiece& p = cell.piece;
            cell.present = c != '.';
            p.rotatable = turns;
            p.fixed = fixed || c == 'S' || c == 'G';
            switch (c) {
                case 'S':
                    p.start = true;
                    p.openings = game::EdgeRight;
                    break;
                case 'G':
                    p.goal = true;
                    p.openings = game::EdgeLeft;
                    break;
                case '-':
                    p.openings = game::EdgeLeft | game::EdgeRight;
                    break;
                case '|':
                    p.openings = game::EdgeUp | game::EdgeDown;
                    break;
                case 'L':
                    p.openings = game::EdgeUp | game::EdgeRight;
                    break;
                case 'J':
                    p.openings = game::EdgeUp | game::EdgeLeft;
                    break;
                case 'r':
                    p.openings = game::EdgeDown | game::EdgeRight;
                    break;
                case '7':
                    p.openings = game::EdgeDown | game::EdgeLeft;
                    break;
                case '#':
                    p.solid = true;
                    break;
                default:
                    break;
            }
            if (i + 1 < row.size() && row[i + 1] == '*') {
                p.stars = 1;
                ++i;
            }
            b.cells.push_back(cell);
            ++columns;
        }
        b.columns = columns;
    }
    return b;
}

struct SolveCase {
    const char* what;
    std::vector<std::string> rows;
    PuzzleSolver::Status status;
    std::size_t moves;
};

class Solving : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solving, FindsTheFewestMovesThatFinishWithAllStars) {
    const SolveCase& c = GetParam();
    PuzzleSolver solver(board(c.rows), 10000);
    EXPECT_EQ(solver.step(10000), c.status) << c.what;
    if (c.status == PuzzleSolver::Status::Solved) {
        EXPECT_EQ(solver.solution().size(), c.moves) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Solving,
    ::testing::Values(
        SolveCase{"a straight slid up into the gap", {"S.G", ".-*."}, PuzzleSolver::Status::Solved, 1},
        SolveCase{"a standing straight turned", {"St|*G"}, PuzzleSolver::Status::Solved, 1},
        SolveCase{
            "a fixed tile cannot slide into the gap", {"S.G", ".f-*."}, PuzzleSolver::Status::Unsolvable, 0},
        // Pushing the plain straight up finishes the track at once, without the star: the win
        // moves it aside first and brings the starred one up.
        SolveCase{"a track finished without every star is no win",
                  {"S.G", ".--*"},
                  PuzzleSolver::Status::Solved,
                  3},
        SolveCase{"a blocker never carries the track", {"S#G"}, PuzzleSolver::Status::Unsolvable, 0}));

TEST(Solving, StopsAtItsStateLimitInsteadOfGrowing) {
    PuzzleSolver solver(board({"S...", "-...", "--.G", "|||#"}), 50);
    EXPECT_EQ(solver.step(1000000), PuzzleSolver::Status::TooLarge);
    EXPECT_LE(solver.statesSeen(), 50u);
}

// A bot thinks a slice a frame: a small budget leaves the search going, and the slices together find
// what one long search finds.
TEST(Solving, SlicedTheSearchFindsWhatItFindsInOneGo) {
    const std::vector<std::string> rows{"S..G", "--*.", "...."};
    PuzzleSolver whole(board(rows), 100000);
    ASSERT_EQ(whole.solve(), PuzzleSolver::Status::Solved);
    PuzzleSolver sliced(board(rows), 100000);
    int slices = 0;
    while (sliced.step(2) == PuzzleSolver::Status::Searching) ++slices;
    EXPECT_GT(slices, 5) << "two boards a slice is less than the search needs";
    EXPECT_EQ(sliced.status(), PuzzleSolver::Status::Solved);
    EXPECT_EQ(sliced.solution(), whole.solution());
}

TEST(Solving, TheSolvedBoardsTrackIsTheOneTheHintShows) {
    PuzzleSolver solver(board({"S.G", ".-*."}), 1000);
    ASSERT_EQ(solver.step(1000), PuzzleSolver::Status::Solved);
    EXPECT_EQ(solver.solution().front(), (PuzzleMove{PuzzleMove::Kind::Slide, 1, 1, 1, 0}));
    const auto track = game::walkTrack(solver.solvedBoard());
    EXPECT_TRUE(track.complete);
    EXPECT_EQ(track.cells, (std::vector<int>{1, 2}));
    EXPECT_EQ(track.stars, 1);
}

TEST(Solving, ATurnIsClockwise) {
    EXPECT_EQ(game::turnedClockwise(game::EdgeRight), game::EdgeDown);
    EXPECT_EQ(game::turnedClockwise(game::EdgeUp | game::EdgeLeft), game::EdgeRight | game::EdgeUp);
}

}  // namespace
