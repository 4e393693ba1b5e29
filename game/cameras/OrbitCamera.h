#pragma once
// The camera that circles the player's train. Only its start pose and reset live here so far.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Math.h"

namespace game {

class OrbitCamera : public engine::Component {
public:
    static inline engine::InstanceSlot<OrbitCamera> instance;

    engine::Vec2 DiffValue{0, 0};
    engine::Vec2 XYResets{0, 0};
    float DummyTimer = 0;

    void start() override;
    // Cleared when the object goes, also when a world ends without running its hooks.

    // Back to the start angles; the opening drift plays again.
    void ResetCam();

    float yaw() const { return x_; }
    float pitch() const { return y_; }

private:
    float x_ = 0, y_ = 0;
};

}  // namespace game
