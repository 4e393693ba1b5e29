/*
 * Proves that puzzle levels can be finished and that their authored data agrees with the solver.
 * Each level passes through stages: reading the board, checking its pieces, solving it, then
 * comparing the stored move count and the hint markers with the solution. A stage that fails ends
 * the check of that level, because the later ones rely on it; the two final comparisons are both
 * reported.
 */
#include "game/puzzle/PuzzleLevelCheck.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/puzzle/Hint.h"
#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/PuzzleSolver.h"
#include "game/shell/SceneNames.h"

namespace game {

namespace {

constexpr int levelStars = 3;
constexpr float markerSlack = 0.05f;

// Collects every broken piece rule instead of stopping at the first. The flags are added up as 0
// or 1, so two start tiles give starts = 2 and fail the count below.
std::vector<std::string> checkPieces(const PuzzleBoard& board) {
    std::vector<std::string> problems;
    int starts = 0, goals = 0;
    for (const auto& cell : board.cells) {
        if (!cell.present) continue;
        const PuzzlePiece& p = cell.piece;
        starts += p.start;
        goals += p.goal;
        if ((p.start || p.goal) && (!p.fixed || p.rotatable))
            problems.push_back(
                "the start and goal tiles must be fixed and must not turn (the ball stands on the start)");
        if (p.start && p.stars) problems.push_back("the start tile must carry no star");
    }
    if (starts != 1 || goals != 1) problems.push_back("must have one start tile and one goal tile");
    if (board.totalStars() != levelStars) problems.push_back("must carry three stars");
    return problems;
}

// Compares the hint's markers one by one with the cells of the finished track. A mismatch yields a
// single problem that lists all the wanted centres, ready to be copied into the level.
void checkHint(const engine::GameObject& level, const PuzzleBoard& solved,
               std::vector<std::string>& problems) {
    const Hint* hint = level.getComponentInChildren<Hint>(true);
    if (!hint) return problems.push_back("has no Hint");
    std::vector<const engine::GameObject*> markers;
    // Hierarchy order, as the hint collects them; the hint object itself is no marker.
    auto visit = [&markers](auto& self, const engine::GameObject& object) -> void {
        for (const auto& child : object.children()) {
            markers.push_back(child.get());
            self(self, *child);
        }
    };
    visit(visit, hint->gameObject());
    const PuzzleTrack track = walkTrack(solved);
    std::string want;
    for (int cell : track.cells) {
        // Undoes PuzzleBoard::index: with 4 columns, cell 6 is column 2 of row 1.
        const engine::Vec2 c = solved.centre(cell % solved.columns, cell / solved.columns);
        want += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    }
    // Equal counts are required first, which keeps track.cells[i] in range in the loop; the loop
    // stops at the first marker out of place.
    bool same = markers.size() == track.cells.size();
    for (std::size_t i = 0; same && i < markers.size(); ++i) {
        const engine::Vec3 at =
            markers[i]->transform.localPosition + hint->gameObject().transform.localPosition;
        const int cell = track.cells[i];
        const engine::Vec2 c = solved.centre(cell % solved.columns, cell / solved.columns);
        same = std::abs(at.x - c.x) <= markerSlack && std::abs(at.y - c.y) <= markerSlack;
    }
    if (!same)
        problems.push_back("Hint: its markers must stand on the solved track's cells, in order:" + want);
}

}  // namespace

// An empty result means the level passed. The report is filled as the stages succeed, so moves
// stays 0 when no solution was found.
std::vector<std::string> checkPuzzleLevel(const engine::GameObject& level, PuzzleLevelReport& report) {
    report.level = level.name;
    BoardRead read = readBoard(level);
    std::vector<std::string> problems = std::move(read.errors);
    if (!problems.empty()) return problems;
    problems = checkPieces(read.board);
    if (!problems.empty()) return problems;
    // The solver would have no move to find here, so a track that is complete from the start is
    // rejected on its own.
    if (walkTrack(read.board).complete) return {"is finished before any move"};
    PuzzleSolver solver(read.board, puzzleCheckStates);
    const auto status = solver.solve();
    report.states = solver.statesSeen();
    // Unsolvable is kept apart from running out of states: the first is a verdict on the level,
    // the second only says that the search hit puzzleCheckStates.
    if (status == PuzzleSolver::Status::Unsolvable) return {"cannot be finished with all three stars"};
    if (status != PuzzleSolver::Status::Solved)
        return {"the solver gave up after " + std::to_string(solver.statesSeen()) + " board states"};
    report.moves = static_cast<int>(solver.solution().size());
    const auto* loader = level.getComponent<LevelLoader>();
    // The stored count must match exactly; a higher one is as wrong as a lower one. A level object
    // without a LevelLoader skips this comparison.
    if (loader && loader->fewestMoves != report.moves)
        problems.push_back("LevelLoader.fewestMoves: must be " + std::to_string(report.moves) +
                           ", the fewest moves that finish the level with all stars");
    // Uses the board as the solution leaves it, since the track joins up only after the tiles have
    // been moved.
    checkHint(level, solver.solvedBoard(), problems);
    return problems;
}

// Checks each LevelLoader's object under every root of the gameplay scene and prefixes its
// problems with the scene file and level name. A scene that fails to load gives an empty result.
PuzzleCheck checkPuzzleLevels(const std::filesystem::path& content) {
    PuzzleCheck check;
    engine::SceneLoader loader(content);
    engine::LoadedScene scene = loader.loadScene(scenes::PuzzleGameplay);
    if (!scene.ok()) return check;  // the scene check reports why
    for (const auto& root : scene.roots)
        for (const LevelLoader* level : root->getComponentsInChildren<LevelLoader>(true)) {
            PuzzleLevelReport report;
            for (auto& p : checkPuzzleLevel(level->gameObject(), report))
                check.problems.push_back("scenes/PuzzleGameplay.json: " + level->gameObject().name + ": " +
                                         p);
            // Kept even for a level with problems, so the list below is empty only when the scene
            // has no level at all.
            check.levels.push_back(report);
        }
    if (check.levels.empty()) check.problems.push_back("scenes/PuzzleGameplay.json: holds no puzzle level");
    return check;
}

}  // namespace game
