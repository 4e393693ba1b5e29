#pragma once
// Carries the camera rig along with the player's train: each frame, after the train has moved, the
// rig takes the pose of the train's front cart, shifted by `Offset` in the train's own frame. The
// rig's driving views, its passenger camera and the flights to later stations are its children, so
// they film the train wherever it has got to rather than the level's start.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FollowTrain : public engine::Component {
public:
    // Where the rig stands relative to the front cart, in the cart's frame.
    engine::Vec3 Offset{0, 0, 0};

    void lateUpdate() override;
};

}  // namespace game
