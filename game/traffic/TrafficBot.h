#pragma once
// The traffic bot behind --autoplay: plays the running "Traffic" level to its end as a player
// would, with one finger through the player's input paths only (taps on the barriers, and on a
// tutorial hint's barrier), so a recording of its run replays to the same end without it. It reads
// only what a player sees: where the trains are and how fast they come, the barriers' arms.
//
// It lowers both barriers once a train is a few seconds from the road, so the vehicles already
// past them have time to clear the line, and raises them once every train it can see has passed.
// When the level ends it logs one outcome line, with the frame it saw the end in:
//   "TrafficBot: level 3 completed, vehicles 10/10, game time 92.4 s, frame 5544"
// and then, once the level's end panel shows, asks the run to end (once an input script being
// played has finished, so a script can still press the panel's buttons). Everything it does follows from the
// game state, so a run replays exactly under the same seed.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputSource.h"
#include "game/shell/BotFinger.h"

namespace engine {
class Collider;
class Input;
class World;
}  // namespace engine

namespace game {

class Movement;
class TrafficManager;
class Traincontrol;

class TrafficBot final : public engine::InputSource {
public:
    // Installs the bot as the world's service and input source (or returns the one installed).
    static TrafficBot& install(engine::World& world);
    // Lives as long as the world, which owns it and the Input it feeds.
    explicit TrafficBot(engine::World& world);

    // Set once the level has ended: 0 completed, 1 failed.
    std::optional<int> exitCode() const { return exitCode_; }
    // The outcome is known and nothing is left for a script to do: the run may end.
    bool finished() const { return finished_; }

    void feed(engine::Input& input, std::int64_t frame) override;

    // A train this many seconds from the road has the barriers lowered before it.
    static constexpr float lowerAhead = 6.5f;

private:
    struct Train {
        engine::Ref<Traincontrol> control;
        std::vector<engine::Ref<engine::Collider>> body;
    };

    void meet(TrafficManager& level);
    bool recordOutcome(TrafficManager& level);
    void endWhenScriptDone();
    // A train is near enough, or not yet past the road: the barriers belong down.
    bool trainsComing() const;
    bool comes(const Train& train) const;
    void tap(const Movement& barrier);

    engine::World& world_;
    engine::Ref<TrafficManager> level_;
    BotFinger finger_;
    std::vector<engine::Ref<Movement>> barriers_;
    std::vector<Train> trains_;
    // Where the road crosses the line, west and east, with room for the arms.
    float roadWest_ = 0, roadEast_ = 0;
    double startTime_ = 0;
    std::int64_t frame_ = 0;
    std::optional<int> exitCode_;
    bool finished_ = false;
};

}  // namespace game
