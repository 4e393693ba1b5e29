/*
 * Each frame eases x_, the degrees to turn, toward a dragged or an idle target, eases the field of
 * view along with it, and then swings this object round the shown vehicle by x_. Input changes
 * only the turn's speed, so the camera coasts down after the finger lifts. Without a vehicle the
 * speed and the view still ease, but nothing turns.
 */
#include "game/cameras/CameraMove2.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/cameras/ShownTrainEntry.h"
#include "game/shell/ShownTrain.h"

namespace game {

namespace {
constexpr float draggingView = 50, restingView = 60;

// A share that never overshoots, whatever the frame time.
float lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void CameraMove2::start() {
    camera_ = gameObject().getComponent<engine::Camera>();
    if (!camera_.get()) camera_ = engine::Camera::main(world());
}

engine::GameObject* CameraMove2::shownVehicle() {
    return shownTrainEntry(*this, vehicleRoot, "vehicleRoot", "trains", "the camera does not turn",
                           reportedMissingVehicle_.get());
}

void CameraMove2::update() {
    const auto* input = world().service<engine::Input>();
    const float dt = time().deltaTime;
    if (input && input->touchCount() == 1) {
        const engine::Touch& finger = input->touch(0);
        // A finger resting on the screen leaves turn and view as they are; the idle branch needs
        // no finger, or more than one.
        if (finger.phase == engine::TouchPhase::Moved) {
            // At the default speed of 5, a delta of 8 is capped to 2 and aims at 10 degrees a
            // frame. A 0.02 s frame closes 6 % of the gap, taking x_ from 0 to 0.6.
            x_ = lerp(x_.get(), std::clamp(finger.deltaPosition.x, -2.0f, 2.0f) * cameraRotateSpeed, dt * 3);
            // Clamped before easing, so a view of 80 drops to 60 on the first dragged frame and
            // narrows from there.
            if (camera_.get())
                camera_.get()->fieldOfView =
                    lerp(std::clamp(camera_.get()->fieldOfView, draggingView, restingView), draggingView, dt);
        }
    } else {
        // The idle target is 0.1 degrees a frame at the default speed.
        x_ = lerp(x_.get(), cameraRotateSpeed * 0.02f, dt * 3);
        if (camera_.get()) camera_.get()->fieldOfView = lerp(camera_.get()->fieldOfView, restingView, dt);
    }
    engine::GameObject* vehicle = shownVehicle();
    if (!vehicle) return;
    // Round the train about the world's up axis: position and facing turn together.
    engine::Transform& self = transform();
    const engine::Vec3 pivot = vehicle->transform.position();
    const engine::Quat turn = glm::angleAxis(glm::radians(x_.get()), engine::Vec3(0, 1, 0));
    // The offset from the pivot is turned, which keeps distance and height: an offset of (0, 2, 5)
    // turned by 90 degrees becomes (5, 2, 0).
    self.setPosition(pivot + turn * (self.position() - pivot));
    self.setRotation(turn * self.rotation());
}

TRACKSIDE_COMPONENT(CameraMove2) {
    t.field("cameraRotateSpeed", &CameraMove2::cameraRotateSpeed);
    t.field("vehicleRoot", &CameraMove2::vehicleRoot);
    t.rule([](const CameraMove2& c, engine::RuleReport& r) {
        if (c.vehicleRoot.size() != std::size_t(ShownTrain::TrainCount))
            r.fail("vehicleRoot", "must hold one vehicle per train of the shop (" +
                                      std::to_string(ShownTrain::TrainCount) + ")");
        for (std::size_t i = 0; i < c.vehicleRoot.size(); ++i)
            if (!c.vehicleRoot[i]) r.fail("vehicleRoot[" + std::to_string(i) + "]", "must name a vehicle");
    });
}

}  // namespace game
