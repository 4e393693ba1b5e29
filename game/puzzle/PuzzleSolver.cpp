/*
 * Searches for the shortest way to solve a board by storing each distinct board once, as one byte
 * code per cell. The kept boards sit in parallel arrays in the order they were found, and that
 * order is also the search queue. The step method takes the next board, expand tries its turns and
 * slides, and add drops boards already in the hash table and walks the track of new ones. When one
 * is complete with every star, finish follows the parent links back to the start to list the
 * moves.
 */
#include "game/puzzle/PuzzleSolver.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// The index is a direction in dx, dy and edgeBit alike: 0 right, 1 up, 2 left, 3 down. The three
// tables must keep this order, and opposite relies on facing edges being two apart.
constexpr int dx[4] = {1, 0, -1, 0};
constexpr int dy[4] = {0, -1, 0, 1};  // rows count downwards
constexpr std::uint8_t edgeBit[4] = {EdgeRight, EdgeUp, EdgeLeft, EdgeDown};

int opposite(int edge) {
    return (edge + 2) % 4;
}

// The walk the board does after every move, on any store of pieces: from the start tile's one
// opening, through tiles whose every opening meets a neighbour's, to the goal. A chain that comes
// back to a tile already walked is not a track.
// The search asks only whether the track is complete and for its stars (withCells false), with no
// allocation.
template <class PieceAt>
PuzzleTrack walk(int columns, int rows, PieceAt pieceAt, bool withCells) {
    PuzzleTrack track;
    int at = -1;
    for (int i = 0; i < columns * rows && at < 0; ++i)
        if (const PuzzlePiece* p = pieceAt(i); p && p->start) at = i;
    if (at < 0) return track;
    const PuzzlePiece* start = pieceAt(at);
    int out = -1;
    // If a start tile had several openings, the last in direction order would be taken.
    for (int e = 0; e < 4; ++e)
        if (start->openings & edgeBit[e]) out = e;
    // One bit for each cell walked, so cell indices must stay below 64.
    std::uint64_t seen = 1ull << at;
    while (out >= 0) {
        // On 4 columns, cell 5 is column 1, row 1; going right gives column 2 and next = 1 * 4 + 2
        // = 6.
        const int column = at % columns + dx[out], row = at / columns + dy[out];
        if (column < 0 || row < 0 || column >= columns || row >= rows) break;
        const int next = row * columns + column;
        const PuzzlePiece* piece = pieceAt(next);
        // The neighbour must open towards the tile just left: moving right (0) needs its left
        // opening (2). A cell seen before also stops the walk, which would otherwise circle for
        // ever.
        if (!piece || !(piece->openings & edgeBit[opposite(out)]) || (seen >> next & 1u)) break;
        seen |= 1ull << next;
        if (withCells) track.cells.push_back(next);
        track.stars += piece->stars;
        if (piece->goal) {
            track.complete = true;
            break;
        }
        // Leaves by an opening other than the one entered. A dead end keeps -1, which ends the
        // loop with the track incomplete.
        int onward = -1;
        for (int e = 0; e < 4; ++e)
            if (e != opposite(out) && (piece->openings & edgeBit[e])) onward = e;
        at = next;
        out = onward;
    }
    // An incomplete walk gives no cells, though the stars it passed stay counted, so callers must
    // check complete before using stars.
    if (!track.complete) track.cells.clear();
    return track;
}

}  // namespace

PuzzleTrack walkTrack(const PuzzleBoard& board) {
    return walk(
        board.columns, board.rows,
        [&board](int i) -> const PuzzlePiece* {
            const auto& cell = board.cells[static_cast<std::size_t>(i)];
            return cell.present ? &cell.piece : nullptr;
        },
        true);
}

// Builds the piece kinds, the table of turns and the storage, then adds the starting board as
// state 0, with no parent.
PuzzleSolver::PuzzleSolver(const PuzzleBoard& board, std::size_t maxStates)
    : board_(board), cellCount_(board.cells.size()), maxStates_(maxStates) {
    totalStars_ = board.totalStars();
    // Slot 0 stands for the empty code, so turned_ can be indexed by code without an offset.
    turned_.push_back(0);
    scratch_.resize(cellCount_);
    for (std::size_t i = 0; i < cellCount_; ++i) {
        const auto& cell = board.cells[i];
        scratch_[i] = cell.present ? codeOf(cell.piece) : 0;
    }
    // Every turn of a rotatable piece is a kind of its own, found now so a search never adds one.
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        if (!kinds_[k].rotatable) continue;
        // Turned on a copy, so the kind already in the list keeps its openings.
        PuzzlePiece turned = kinds_[k];
        turned.openings = turnedClockwise(turned.openings);
        turned_[k + 1] = codeOf(turned);
    }
    // A power of two lets add use a mask in place of a division. At least twice maxStates_ keeps
    // half the slots free, so a probe always meets an empty one: 1000 states give 2048 slots.
    std::size_t tableSize = 1;
    while (tableSize < maxStates_ * 2) tableSize <<= 1;
    table_.assign(tableSize, none);
    codes_.reserve(maxStates_ * cellCount_);
    parent_.reserve(maxStates_);
    move_.reserve(maxStates_);
    ends_.reserve(maxStates_);
    solution_.reserve(64);
    const std::vector<Code> first = scratch_;
    if (kinds_.size() > 250 || add(first.data(), none, 0) == none) status_ = Status::TooLarge;
}

// Equal pieces share one code, so swapping two alike gives the same board. A new kind starts as
// its own turn; the constructor replaces that entry for rotatable pieces.
PuzzleSolver::Code PuzzleSolver::codeOf(const PuzzlePiece& piece) {
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        if (kinds_[k] == piece) return static_cast<Code>(k + 1);
    kinds_.push_back(piece);
    turned_.push_back(static_cast<Code>(kinds_.size()));
    return static_cast<Code>(kinds_.size());
}

std::uint64_t PuzzleSolver::hash(const Code* codes) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < cellCount_; ++i) h = (h ^ codes[i]) * 1099511628211ull;
    // Folds high bits into the low ones, which are the part the table's mask keeps.
    return h ^ (h >> 29);
}

PuzzleTrack PuzzleSolver::track(const Code* codes) const {
    return walk(
        board_.columns, board_.rows,
        [this, codes](int i) -> const PuzzlePiece* {
            const Code c = codes[i];
            return c ? &kinds_[c - 1u] : nullptr;
        },
        false);
}

// Returns the new state's index, or none when the board is already known or the storage is full.
// Duplicates count in tries_ too, as looking them up is also work that step must bound.
std::uint32_t PuzzleSolver::add(const Code* codes, std::uint32_t parent, std::uint16_t move) {
    ++tries_;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = hash(codes) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t there = table_[slot];
        if (there == none) {
            if (count_ >= maxStates_) {
                status_ = Status::TooLarge;
                return none;
            }
            const auto index = static_cast<std::uint32_t>(count_++);
            codes_.insert(codes_.end(), codes, codes + cellCount_);
            parent_.push_back(parent);
            move_.push_back(move);
            const PuzzleTrack made = track(codes);
            ends_.push_back(made.complete ? 1 : 0);
            table_[slot] = index;
            // The track is checked as the board is found, not when its turn comes to expand. The
            // starting board has no parent and is not taken as a solution.
            if (made.complete && made.stars == totalStars_ && parent != none) finish(index);
            return index;
        }
        // Different boards can land on the same slot, so the codes themselves are compared before
        // one is called a duplicate.
        if (std::memcmp(state(there), codes, cellCount_) == 0) return none;
    }
}

PuzzleSolver::Status PuzzleSolver::step(std::size_t budget) {
    for (const std::size_t until = tries_ + budget; tries_ < until && status_ == Status::Searching;) {
        // Every kept board has been taken from the queue and none solved the level, so no sequence
        // of moves can.
        if (next_ >= count_) {
            status_ = Status::Unsolvable;
            break;
        }
        // Taking states in the order they were added visits all boards n moves away before those n
        // + 1 away, which is why the first solution found is a shortest one.
        const auto from = static_cast<std::uint32_t>(next_++);
        // A finished track ends the level: nothing is played from there.
        if (!ends_[from]) expand(from);
    }
    return status_;
}

PuzzleSolver::Status PuzzleSolver::solve() {
    while (status_ == Status::Searching) step(1'000'000);
    return status_;
}

// Tries a quarter turn of each rotatable piece and a slide of each movable one into a free
// neighbouring cell. Each successor is built in scratch_ from a fresh copy, so one move doesn't
// leak into the next. The status checks stop the work once add solves the level or runs out of
// room.
void PuzzleSolver::expand(std::uint32_t from) {
    const int columns = board_.columns, rows = board_.rows;
    for (std::size_t i = 0; i < cellCount_ && status_ == Status::Searching; ++i) {
        const Code code = state(from)[i];
        if (!code) continue;
        const PuzzlePiece& piece = kinds_[code - 1u];
        if (piece.rotatable) {
            std::memcpy(scratch_.data(), state(from), cellCount_);
            scratch_[i] = turned_[code];
            // Bit 15 marks a turn, and 7 bits each hold the from and to cells, which are equal
            // here: cell 5 gives 0x8000 + 640 + 5.
            add(scratch_.data(), from, static_cast<std::uint16_t>(0x8000 | (i << 7) | i));
        }
        // Checked after the turn, so a fixed piece that is rotatable can still turn in place.
        if (piece.fixed) continue;
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        for (int e = 0; e < 4 && status_ == Status::Searching; ++e) {
            const int c = column + dx[e], r = row + dy[e];
            if (c < 0 || r < 0 || c >= columns || r >= rows) continue;
            const auto to = static_cast<std::size_t>(r * columns + c);
            if (state(from)[to]) continue;
            std::memcpy(scratch_.data(), state(from), cellCount_);
            scratch_[to] = code;
            scratch_[i] = 0;
            // A slide leaves bit 15 clear: from cell 5 to 6 is 5 * 128 + 6 = 646.
            add(scratch_.data(), from, static_cast<std::uint16_t>((i << 7) | to));
        }
    }
}

// Reverses the packing in expand; on 4 columns, 646 becomes column 1, row 1 to column 2, row 1.
PuzzleMove PuzzleSolver::unpack(std::uint16_t move) const {
    const int from = (move >> 7) & 0x7F, to = move & 0x7F;
    PuzzleMove m;
    m.kind = (move & 0x8000) ? PuzzleMove::Kind::Turn : PuzzleMove::Kind::Slide;
    m.column = from % board_.columns;
    m.row = from / board_.columns;
    m.toColumn = to % board_.columns;
    m.toRow = to / board_.columns;
    return m;
}

// The parent links lead from the solved board back to the start, so the moves come out last first
// and are reversed.
void PuzzleSolver::finish(std::uint32_t solvedState) {
    status_ = Status::Solved;
    solved_ = solvedState;
    solution_.clear();
    for (std::uint32_t s = solvedState; parent_[s] != none; s = parent_[s])
        solution_.push_back(unpack(move_[s]));
    std::reverse(solution_.begin(), solution_.end());
}

PuzzleBoard PuzzleSolver::solvedBoard() const {
    PuzzleBoard solved = board_;
    const Code* codes = state(solved_ == none ? 0 : solved_);
    // Only the present flag is cleared for an emptied cell; its old piece data stays and must not
    // be read.
    for (std::size_t i = 0; i < cellCount_; ++i) {
        solved.cells[i].present = codes[i] != 0;
        if (codes[i]) solved.cells[i].piece = kinds_[codes[i] - 1u];
    }
    return solved;
}

}  // namespace game
