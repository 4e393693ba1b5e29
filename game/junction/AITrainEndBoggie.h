#pragma once
// On the last bogie of a computer train crossing a driving level: once it has passed the crossing
// the signal turns green, and a player waiting at the signal is shown the accelerator help.

#include "engine/core/Component.h"

namespace game {

class AITrainEndBoggie : public engine::Component {
public:
    // Throttle at or below this counts as waiting at the signal.
    static constexpr float waitingThrottle = 0.1f;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
