// The puzzle mode: every frame of a whole bot-played level (the bot thinks in slices, so its
// search is inside these frames), the scene load, and the solver alone, on the shipped levels and
// on open boards of growing size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../AllocationCount.h"
#include "../PageFaults.h"
#include "../ThreadClock.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/MemorySettings.h"
#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/PuzzleBot.h"
#include "game/puzzle/PuzzleSolver.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60;

struct PuzzleRun {
    engine::MemorySettings store;
    engine::World world;
    game::PuzzleBot* bot = nullptr;
    double loadSeconds = 0;
    long long frames = 0;

    explicit PuzzleRun(int level) {
        store.setInt(game::keys::Level, level);
        auto& scenes = testsupport::installShippedServices(world, store);
        bot = &game::PuzzleBot::install(world);
        const double begin = bench::threadSeconds();
        scenes.loadNow(game::scenes::PuzzleGameplay);
        loadSeconds = bench::threadSeconds() - begin;
    }
};

// One bot-played level: each frame's CPU time and heap allocations, from the frame after the
// level's set-up to the bot's end.
struct PlayedLevel {
    double loadMs = 0;
    double setupUs = 0;  // the first frame: the board's cells, ball and dialogs are made in it
    std::vector<double> frameUs;
    std::vector<std::uint64_t> frameAllocations;
    bool finished = false;
};

PlayedLevel playLevel(int level) {
    PlayedLevel played;
    PuzzleRun run(level);
    played.loadMs = run.loadSeconds * 1e3;
    played.frameUs.reserve(kFrameLimit);
    played.frameAllocations.reserve(kFrameLimit);
    while (!run.bot->exitCode() && run.frames < kFrameLimit) {
        const std::uint64_t before = bench::allocationCount();
        const double begin = bench::threadSeconds();
        run.world.step(kFrame);
        const double us = (bench::threadSeconds() - begin) * 1e6;
        const std::uint64_t made = bench::allocationCount() - before;
        if (++run.frames == 1) {
            played.setupUs = us;
            continue;
        }
        played.frameUs.push_back(us);
        played.frameAllocations.push_back(made);
    }
    played.finished = run.bot->exitCode() == 0;
    return played;
}

// A whole level played kRuns times; the game and the bot replay it frame for frame. "load_ms" is
// the first run's scene load and "setup_us" its first frame. Over every later frame: "worst_us" and
// "mean_us" of each frame's fastest run (the frame's own cost, with what else the machine runs
// taken out), "worst_any_run_us" the slowest frame of any run; "allocs_worst", "allocs_per_frame"
// and "frames_over_2_allocs" of the first run, the one that meets every first use in the process.
constexpr int kRuns = 5;

void WholePuzzleLevel(benchmark::State& state) {
    std::vector<PlayedLevel> runs;
    for (auto _ : state)
        for (int r = 0; r < kRuns; ++r) runs.push_back(playLevel(static_cast<int>(state.range(0))));
    for (const PlayedLevel& run : runs)
        if (!run.finished || run.frameUs.size() != runs.front().frameUs.size())
            return state.SkipWithError("the bot did not finish the level the same way every run");
    const PlayedLevel& first = runs.front();
    if (first.frameUs.empty()) return;
    double worst = 0, total = 0, worstAnyRun = 0;
    for (std::size_t f = 0; f < first.frameUs.size(); ++f) {
        double fastest = first.frameUs[f];
        for (const PlayedLevel& run : runs) {
            fastest = std::min(fastest, run.frameUs[f]);
            worstAnyRun = std::max(worstAnyRun, run.frameUs[f]);
        }
        worst = std::max(worst, fastest);
        total += fastest;
    }
    std::uint64_t allocations = 0, worstAllocations = 0, over2 = 0;
    for (std::uint64_t made : first.frameAllocations) {
        allocations += made;
        worstAllocations = std::max(worstAllocations, made);
        over2 += made > 2;
    }
    const auto frames = static_cast<double>(first.frameUs.size());
    state.counters["frames"] = frames;
    state.counters["load_ms"] = first.loadMs;
    state.counters["setup_us"] = first.setupUs;
    state.counters["worst_us"] = worst;
    state.counters["mean_us"] = total / frames;
    state.counters["worst_any_run_us"] = worstAnyRun;
    state.counters["allocs_worst"] = static_cast<double>(worstAllocations);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_over_2_allocs"] = static_cast<double>(over2);
}
BENCHMARK(WholePuzzleLevel)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

// The solver alone on each shipped level: "moves" and "states".
void SolveShippedLevel(benchmark::State& state) {
    engine::SceneLoader loader(testsupport::shippedContent());
    engine::LoadedScene scene = loader.loadScene(game::scenes::PuzzleGameplay);
    std::vector<const game::LevelLoader*> levels;
    for (const auto& root : scene.roots)
        for (const auto* level : root->getComponentsInChildren<game::LevelLoader>(true))
            levels.push_back(level);
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= levels.size()) return state.SkipWithError("no such level");
    const game::PuzzleBoard board = game::readBoard(levels[index]->gameObject()).board;
    std::size_t moves = 0, states = 0;
    for (auto _ : state) {
        game::PuzzleSolver solver(board, 2'000'000);
        if (solver.solve() != game::PuzzleSolver::Status::Solved) state.SkipWithError("not solved");
        moves = solver.solution().size();
        states = solver.statesSeen();
    }
    state.counters["moves"] = double(moves);
    state.counters["states"] = double(states);
}
BENCHMARK(SolveShippedLevel)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// An open n x n board: start at the top left, goal at the bottom right, two free cells, every other
// cell a straight or curve in a seeded shuffle, a third of them turning, stars on three. The solver
// either finishes it or proves it cannot be finished; "proved" says whether it did within one
// second of this thread's CPU time, "states" how many boards it saw by then.
game::PuzzleBoard openBoard(int n) {
    std::mt19937 random(static_cast<unsigned>(n));
    game::PuzzleBoard board;
    board.columns = board.rows = n;
    board.cells.resize(static_cast<std::size_t>(n * n));
    const std::uint8_t shapes[] = {game::EdgeLeft | game::EdgeRight, game::EdgeUp | game::EdgeDown,
                                   game::EdgeLeft | game::EdgeUp,    game::EdgeUp | game::EdgeRight,
                                   game::EdgeRight | game::EdgeDown, game::EdgeDown | game::EdgeLeft};
    int stars = 0;
    for (int i = 1; i < n * n - 1; ++i) {
        if (i == n * n / 2 || i == n * n / 2 + 1) continue;
        auto& cell = board.cells[static_cast<std::size_t>(i)];
        cell.present = true;
        cell.piece.openings = shapes[random() % 6];
        cell.piece.rotatable = random() % 3 == 0;
        if (stars < 3 && random() % 4 == 0) cell.piece.stars = 1, ++stars;
    }
    auto& start = board.cells.front();
    start.present = true;
    start.piece = {game::EdgeRight, true, false, true, false, false, 0};
    auto& goal = board.cells.back();
    goal.present = true;
    goal.piece = {game::EdgeLeft, false, true, true, false, false, 0};
    return board;
}

void SolveOpenBoard(benchmark::State& state) {
    const game::PuzzleBoard board = openBoard(static_cast<int>(state.range(0)));
    bool proved = false;
    std::size_t states = 0;
    for (auto _ : state) {
        game::PuzzleSolver solver(board, 8'000'000);
        const double deadline = bench::threadSeconds() + 1;
        auto status = game::PuzzleSolver::Status::Searching;
        while (status == game::PuzzleSolver::Status::Searching && bench::threadSeconds() < deadline)
            status = solver.step(10'000);
        proved =
            status == game::PuzzleSolver::Status::Solved || status == game::PuzzleSolver::Status::Unsolvable;
        states = solver.statesSeen();
    }
    state.counters["proved"] = proved ? 1 : 0;
    state.counters["states"] = double(states);
}
BENCHMARK(SolveOpenBoard)->DenseRange(3, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
