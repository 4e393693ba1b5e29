#pragma once
// The junction bot behind --autoplay: plays the running "Junction" level to its end as a player
// would, with one finger and the number keys only: it taps switches to send each train towards an
// exit it may take, turns signals red (by their keys) to hold trains that would meet another and
// green when the way is clear, and taps tutorial hints away. So a recording of its run replays to
// the same end without it. It reads what a player sees: the trains on the layout, where they run
// and their colours, the switches' indicators, the signals' lights.
//
// Every few frames it plans the next seconds (JunctionPlanner) and makes the most urgent change the
// plan asks for. When the level ends it logs one outcome line once the end panel shows:
//   "JunctionBot: level 3 completed, trains 8/8, game time 171.4 s, frame 10321"
// and asks the run to end (once an input script being played has finished, so a script can still
// press the panel's buttons). Everything follows from the game state, so a run replays exactly
// under one seed.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "game/junction/JunctionMap.h"
#include "game/junction/JunctionPlanner.h"
#include "game/shell/BotFinger.h"

namespace engine {
class GameObject;
class Input;
class World;
}  // namespace engine

namespace game {

class TrainMainManager;

class JunctionBot final : public engine::System, public engine::InputSource {
public:
    // Installs the bot as the world's service, system and input source (or returns the one installed).
    static JunctionBot& install(engine::World& world);
    // Lives as long as the world, which owns it and the Input it feeds.
    explicit JunctionBot(engine::World& world);

    // Set once the level has ended: 0 completed, 1 failed.
    std::optional<int> exitCode() const { return exitCode_; }
    bool finished() const { return finished_; }

    void feed(engine::Input& input, std::int64_t frame) override;

    // Frames between two plans.
    static constexpr int planEvery = 10;

private:
    void meet(TrainMainManager& level);
    bool recordOutcome(TrainMainManager& level);
    void endWhenScriptDone();
    bool dismissHint();
    void readTrains(const TrainMainManager& level);
    void act(engine::Input& input);

    engine::World& world_;
    engine::Ref<TrainMainManager> level_;
    JunctionMap map_;
    JunctionPlanner planner_;
    std::vector<JunctionPlanner::Train> trains_;
    // The hints the level's tutorial triggers show.
    std::vector<engine::Ref<engine::GameObject>> hints_;
    // The key that works each signal, by the map's signal index.
    std::vector<engine::Key> signalKeys_;
    BotFinger finger_;
    double startTime_ = 0;
    std::int64_t frame_ = 0;
    std::optional<int> exitCode_;
    bool finished_ = false;
};

}  // namespace game
