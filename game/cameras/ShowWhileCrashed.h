#pragma once
// Keeps `Target` active exactly while the filmed level's train is crashed: switched on the frame the
// train crashes, off again once it is back on the line. The rig's crash jolt (a CameraShakeCustome)
// hangs on it, so every crash shakes the camera once, at the moment of the crash.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ShowWhileCrashed : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;

    void update() override;
};

}  // namespace game
