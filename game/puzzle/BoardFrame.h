#pragma once
// What of the screen the puzzle board may use, on the puzzle scene's main camera: play-area pixels
// kept clear above and below the board for the scene's bars. A board too tall for the band between
// them is drawn smaller, and it is centred in that band. It is the scene's, not the persistent
// controller's, which may have come from another puzzle scene.

#include "engine/core/Component.h"

namespace game {

class BoardFrame : public engine::Component {
public:
    float top = 0;
    float bottom = 0;
};

}  // namespace game
