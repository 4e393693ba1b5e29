#pragma once
// A tutorial checkpoint of the first traffic levels: the first thing to come into it checks one
// barrier, and when that barrier is not as it should be (lowered before a train, raised after it)
// the level points at it and all but stops until the player taps a barrier. It fires once.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Movement;

class TutorialTraffic : public engine::Component {
public:
    // Which barrier it checks: the right one (RightDoor) or the left one (LeftDoor).
    bool RightDirection = true;
    engine::Ref<Movement> RightDoor, LeftDoor;
    // The state the barrier should be in: true raised, false lowered.
    bool Up = false;
    static inline bool isTutorialDone = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
