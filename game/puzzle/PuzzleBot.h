#pragma once
// The puzzle bot behind --autoplay, with one finger through the player's input only. In the level
// and pack grids it taps its way to a board as a new player would (PuzzleMenuRoute.h), a tap once
// a grid has settled and again only if the grid is still there after retryFrames; it waits while
// a panel such as the consent form holds the input. In
// "PuzzleGameplay" it reads the level's board as the scene loads, thinks with the solver while the
// tiles appear (a slice each frame, so no frame stalls), then plays the solution: a drag from a
// tile onto the free cell beside it for a slide, a tap for a turn, each once the board is at rest.
// A recording of its run replays to the same end without it. When the result dialog shows it logs
// one line:
//   "PuzzleBot: Level3 completed, 3 stars, 6 moves (fewest 6), frame 812"
// and asks the run to end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/input/InputSource.h"
#include "game/shell/BotFinger.h"

namespace engine {
class GameObject;
class Input;
class World;
}  // namespace engine

namespace game {

class GameManager_RollBall;
class PuzzleSolver;

class PuzzleBot final : public engine::System, public engine::InputSource {
public:
    static PuzzleBot& install(engine::World& world);
    explicit PuzzleBot(engine::World& world);
    ~PuzzleBot() override;

    // Set once the level has ended: 0 completed.
    std::optional<int> exitCode() const { return exitCode_; }

    void feed(engine::Input& input, std::int64_t frame) override;

    // States the bot's solver may keep, and the boards it works through a frame (about 60 us of
    // a frame on a desktop core, so thinking never makes a frame slow).
    static constexpr std::size_t maxStates = 400'000;
    static constexpr std::size_t boardsPerFrame = 800;
    // A grid is tapped this many frames after it loads (it has laid itself out and been seen), and
    // again after retryFrames if the tap led nowhere.
    static constexpr int settleFrames = 30;
    static constexpr int retryFrames = 120;

private:
    // Reads the board of the level the loaded scene shows and readies the solver for it.
    void meetLevel();
    void walkMenus(const std::string& scene);
    // Whether a press there would reach it: no panel (the consent form, a dialog) holds the input.
    bool reachable(const engine::GameObject& object) const;
    void play(GameManager_RollBall& game);
    bool boardShown(const GameManager_RollBall& game) const;
    std::optional<engine::Vec2> cellOnScreen(const GameManager_RollBall& game, int column, int row) const;
    void finish(GameManager_RollBall& game);

    engine::World& world_;
    BotFinger finger_;
    engine::Ref<engine::GameObject> level_;
    std::unique_ptr<PuzzleSolver> solver_;
    std::size_t nextMove_ = 0;
    std::int64_t frame_ = 0;
    // When the running scene loaded, and when the bot last tapped in it (-1: not yet).
    std::int64_t sceneMetAt_ = 0;
    std::int64_t tappedAt_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace game
