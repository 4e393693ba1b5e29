/*
 * Plays the puzzle mode by itself through simulated touches. feed runs each frame: in the menus it
 * taps towards a board, and in the gameplay scene it advances the solver and turns one solved move
 * at a time into a tap or drag. The scene-loaded callback resets the menu timing and prepares a
 * solver for the new level. Once finish has set the exit code, feed stops steering and only waits
 * for the right moment to quit.
 */
#include "game/puzzle/PuzzleBot.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "game/level/BotRegistry.h"
#include "game/puzzle/Ball.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/PuzzleMenuRoute.h"
#include "game/puzzle/PuzzleSolver.h"
#include "game/puzzle/Tile.h"
#include "game/shell/SceneNames.h"

namespace game {

namespace {

// A drag slides onto the cell over these frames and stays there while the tile moves.
constexpr int dragFrames = 10;

// The exit code stays empty until a bot is installed and has finished its level.
const BotRegistration registration{{"PuzzleBot",
                                    BotStage::Mode,
                                    {scenes::SelectLevel, scenes::SelectPackScene, scenes::PuzzleGameplay},
                                    [](engine::World& world) { PuzzleBot::install(world); },
                                    [](const engine::World& world) {
                                        const auto* bot = world.service<PuzzleBot>();
                                        return bot ? bot->exitCode() : std::nullopt;
                                    }}};

}  // namespace

// Calling it again returns the bot the world already has, so the system, the input source and the
// scene callback are not added twice.
PuzzleBot& PuzzleBot::install(engine::World& world) {
    if (PuzzleBot* existing = world.service<PuzzleBot>()) return *existing;
    PuzzleBot& bot = world.own(std::make_unique<PuzzleBot>(world));
    world.addSystem(bot);
    engine::Input::install(world).addSource(bot);
    // The solver's memory is taken while the scene loads, not in a frame of play.
    if (auto* scenes = world.service<engine::SceneManager>())
        scenes->onSceneLoaded([&bot](const std::string&) { bot.meetLevel(); });
    return bot;
}

PuzzleBot::PuzzleBot(engine::World& world) : world_(world) {}
PuzzleBot::~PuzzleBot() = default;

void PuzzleBot::feed(engine::Input& input, std::int64_t frame) {
    frame_ = frame;
    const auto* manager = world_.service<engine::SceneManager>();
    const std::string& scene = manager ? manager->activeScene() : std::string();
    GameManager_RollBall* game = GameManager_RollBall::instance;
    if (!exitCode_) {
        if (scene != scenes::PuzzleGameplay)
            walkMenus(scene);
        else if (game)
            play(*game);
    }
    // Quits only when the last gesture is over and any scripted input has run out, so neither is
    // cut short.
    if (exitCode_ && !finger_.busy()) {
        const auto* script = world_.service<engine::ScriptPlayer>();
        if ((!script || script->finished()) && world_.service<engine::Platform>())
            world_.service<engine::Platform>()->quit();
    }
    finger_.feed(input);
}

void PuzzleBot::walkMenus(const std::string& scene) {
    // A scene met at frame 100 gets its first tap at frame 130 at the earliest; if that scene is
    // still there, the next tap comes no sooner than frame 250.
    if (finger_.busy() || frame_ - sceneMetAt_ < settleFrames) return;
    if (tappedAt_ >= 0 && frame_ - tappedAt_ < retryFrames) return;
    const engine::Button* button = nextMenuButton(world_, scene);
    const auto* locator = world_.service<engine::ScreenLocator>();
    if (!button || !button->interactable || !locator || !reachable(button->gameObject())) return;
    if (const auto point = locator->screenPointOf(button->gameObject())) {
        finger_.tap(*point);
        tappedAt_ = frame_;
    }
}

bool PuzzleBot::reachable(const engine::GameObject& object) const {
    const auto* ui = world_.service<engine::UiInput>();
    return !ui || ui->takesInput(object);
}

// Runs for every loaded scene. The menu timing restarts each time, but the solver and move index
// are replaced only when the scene holds a LevelLoader and the bot has not finished.
void PuzzleBot::meetLevel() {
    sceneMetAt_ = frame_;
    tappedAt_ = -1;
    const LevelLoader* level = world_.findObjectOfType<LevelLoader>();
    if (!level || exitCode_) return;
    level_ = &level->gameObject();
    nextMove_ = 0;
    solver_ = std::make_unique<PuzzleSolver>(readBoard(level->gameObject()).board, maxStates);
}

// A tile with an x scale below 1 is still growing in, so the board counts as shown only once all
// tiles have full size and the start tile and ball exist.
bool PuzzleBot::boardShown(const GameManager_RollBall& game) const {
    for (const auto& object : game.tiles.get()) {
        const Tile* tile = object ? object->getComponent<Tile>() : nullptr;
        if (tile && object->transform.localScale.x < 1) return false;
    }
    return game.startTile && game.ballScript;
}

// Checks run in a deliberate order. The result dialog comes first because it ends the run; the
// solver gets its slice before the board checks, so it goes on thinking while tiles appear or the
// finger is busy. A move is sent only when nothing on the board is moving, since the solution
// assumes that each earlier move has taken effect.
void PuzzleBot::play(GameManager_RollBall& game) {
    if (game.levelCompletedDialog && game.levelCompletedDialog->activeInHierarchy()) return finish(game);
    if (solver_ && solver_->status() == PuzzleSolver::Status::Searching) solver_->step(boardsPerFrame);
    if (!boardShown(game) || finger_.busy()) return;
    if (!solver_ || solver_->status() != PuzzleSolver::Status::Solved) return;
    if (!game.boardAtRest() || game.goalAchieved || (game.ballScript && game.ballScript->move)) return;
    if (!game.board || !reachable(*game.board)) return;
    const auto& moves = solver_->solution();
    // With all moves sent, the bot just waits for the result dialog.
    if (nextMove_ >= moves.size()) return;
    const PuzzleMove& move = moves[nextMove_];
    const auto from = cellOnScreen(game, move.column, move.row);
    // Without a camera there is no screen point, and nextMove_ stays put so the same move is tried
    // again next frame.
    if (!from) return;
    if (move.kind == PuzzleMove::Kind::Turn) {
        finger_.tap(*from);
    } else if (const auto to = cellOnScreen(game, move.toColumn, move.toRow)) {
        finger_.drag(*from, *to, dragFrames);
    }
    ++nextMove_;
}

// Works from the controller's board corner and tile size, with rows going down: a corner at x = -2
// and tiles 1 wide put the centre of column 3 at x = 1.5.
std::optional<engine::Vec2> PuzzleBot::cellOnScreen(const GameManager_RollBall& game, int column,
                                                    int row) const {
    if (!game.camera) return std::nullopt;
    const engine::Vec3 world(
        game.boardInitX + GameManager_RollBall::tileSize.x * (static_cast<float>(column) + 0.5f),
        game.boardInitY - GameManager_RollBall::tileSize.y * (static_cast<float>(row) + 0.5f), 0);
    return engine::Vec2(game.camera->worldToScreenPoint(world));
}

void PuzzleBot::finish(GameManager_RollBall& game) {
    // Setting the code also keeps feed from calling play again, so the line below is logged once.
    exitCode_ = 0;
    char line[200];
    std::snprintf(line, sizeof line, "PuzzleBot: %s completed, %d stars, %d moves (fewest %d), frame %lld",
                  level_ ? level_->name.c_str() : "level", game.stars, game.moves, game.fewestMoves,
                  static_cast<long long>(frame_));
    world_.log().info(line);
}

}  // namespace game
