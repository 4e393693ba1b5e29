#pragma once
// On each level object of the puzzle scene: when the level first shows it colours the camera's
// background and has the controller lay out the board; then it hands the controller each frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LevelLoader : public engine::Component {
public:
    engine::Color cameraColor{0.1f, 0.15f, 0.25f, 1};
    // The fewest slides and turns that finish the level with all its stars; the content check
    // proves it with the solver.
    int fewestMoves = 0;

    // At the level's first frame, once the whole scene (its canvas too) is in place.
    void start() override;
    void update() override;
};

}  // namespace game
