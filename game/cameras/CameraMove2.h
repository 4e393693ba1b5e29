#pragma once
// The train shop's turntable camera: it circles the train on show, slowly by itself, or as fast as
// one dragging finger turns it, and narrows its view while the finger drags.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class CameraMove2 : public engine::Component {
public:
    float cameraRotateSpeed = 5;
    // One per train of the shop, indexed by ShownTrain::number: what the camera circles.
    std::vector<engine::Ref<engine::GameObject>> vehicleRoot;

    void start() override;
    void update() override;

    // Degrees turned this frame.
    float turn() const { return x_.get(); }

private:
    engine::GameObject* shownVehicle();

    // The camera whose view narrows: the one on this object, else the main camera at start.
    engine::Transient<engine::Ref<engine::Camera>> camera_;
    engine::Transient<float> x_;
    engine::Transient<bool> reportedMissingVehicle_;
};

}  // namespace game
