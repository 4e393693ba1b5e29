#pragma once
// A one-off jolt: each time its object is activated, MyCam's position shakes for a second and
// settles back where it was.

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
