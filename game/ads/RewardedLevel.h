#pragma once
// What the rewarded placements need of the level being played, which sits above them: whether
// its timers run, and the restart a respawn video grants. The career controller implements it.

#include "engine/core/InstanceSlot.h"

namespace game {

class RewardedLevel {
public:
    // The level playing now; null in a scene without one.
    static inline engine::InstanceSlot<RewardedLevel> instance;

    // Started, not completed, and no panel covers it: the fuel and the countdown run only then.
    virtual bool timersRun() const = 0;
    // The respawn video's reward: the level starts again.
    virtual void ResetTrainPos() = 0;

protected:
    ~RewardedLevel() = default;
};

}  // namespace game
