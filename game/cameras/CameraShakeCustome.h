#pragma once
// A one-off jolt: each time its object is activated, the camera shakes for a second and settles back
// where it was. The camera is MyCam, or, when that is unset, the one the player is looking through
// at that moment (a level's explosion cannot name the player's camera, which comes with the chosen
// train). An orbit camera puts itself beside its target every frame, so its Shake offset is what
// shakes; any other camera shakes its position.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace game {

class CameraShakeCustome : public engine::Component {
public:
    engine::Ref<engine::Camera> MyCam;

    void onEnable() override;
};

}  // namespace game
