#pragma once
// On the player's train bodies: a computer train hit starts the crash sequence, an object tagged
// "Failed" ends the level at once.

#include "game/rail/TrainBody.h"

namespace game {

class BodyCollisions : public TrainBody {
public:
    // The accident sound plays at the first computer-train hit after the game started, never again.
    static inline bool onceCall = false;

    void onCollisionEnter(engine::Collision& collision) override;
};

}  // namespace game
