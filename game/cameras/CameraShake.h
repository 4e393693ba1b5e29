#pragma once
// Shakes the main camera about where this object stood when it started: Q on the keyboard starts a
// shake of shakeStrength that dies away at shakeStrength per second. With the defaults the camera
// shakes for 0.2 s after start.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Camera;
}

namespace game {

class CameraShake : public engine::Component {
public:
    float shakeStrength = 5;
    // The current amplitude.
    float shake = 1;

    void start() override;
    void lateUpdate() override;

private:
    engine::Vec3 randomInUnitSphere();

    engine::Transient<engine::Vec3> originalPosition_;
    // The main camera when this started.
    engine::Transient<engine::Ref<engine::Camera>> camera_;
};

}  // namespace game
