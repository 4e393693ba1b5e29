#pragma once
// On the player's train bodies: a computer train hit starts the crash sequence, an object tagged
// "Failed" ends the level at once.

#include "engine/core/Component.h"

namespace game {

class BodyCollisions : public engine::Component {
public:
    // The accident sound plays at the first computer-train hit after the game started, never again.
    static inline bool onceCall = false;

    void onCollisionEnter(engine::Collision& collision) override;
};

}  // namespace game
