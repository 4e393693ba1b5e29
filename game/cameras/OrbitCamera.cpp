#include "game/cameras/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/cameras/FilmedLevel.h"

namespace game {

namespace {
const engine::Vec2 openingDrift{-0.05f, -0.1f};
// After a crash the camera keeps turning slowly round the wreck.
const engine::Vec2 crashDrift{-0.05f, 0};
constexpr float openingFrames = 3;
// The drifts are counted in frames of this rate, so they turn the camera as far in the same time at
// any frame rate: the opening one lasts half a second, and lands the view where the level set it.
constexpr float driftFrameRate = 60;
// The lowest the camera may sink, above the level of what it and its target ride on (the rails).
constexpr float trackClearance = 1;
}  // namespace

void OrbitCamera::start() {
    instance = this;
    DiffValue = openingDrift;
    const engine::Vec3 euler = transform().localEulerAngles();
    x_ = euler.y;
    y_ = euler.x;
    XYResets = {x_.get(), y_.get()};
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->freezeRotation = true;
}

float OrbitCamera::readTurnInput() {
    const float driftFrames = time().deltaTime * driftFrameRate;
    if (FilmedLevel::instance && FilmedLevel::instance->crashed()) {
        DiffValue = crashDrift;
        return driftFrames;
    }
    if (DummyTimer < openingFrames) {
        // The opening drift lasts 30 frames at 60 a second.
        DummyTimer += 0.1f * driftFrames;
        DiffValue = glm::mix(DiffValue, engine::Vec2(0), std::clamp(time().deltaTime * 0.8f, 0.0f, 1.0f));
        return driftFrames;
    }
    // The touchpad's axes are this frame's own movement.
    const auto* input = world().service<engine::Input>();
    DiffValue = input ? engine::Vec2(input->touchpadAxis("Touchpad", 0), input->touchpadAxis("Touchpad", 1))
                      : engine::Vec2(0);
    return 1;
}

void OrbitCamera::lateUpdate() {
    // Paused (0) or in a tutorial's slow motion the camera stands still.
    if (world().time().timeScale() != 1) return;
    const float weight = readTurnInput();
    if (target) {
        x_.get() += DiffValue.x * xSpeed * distance * 0.05f * weight;
        y_.get() += DiffValue.y * ySpeed * distance * 0.05f * weight;
    }
    y_ = ClampAngle(y_.get(), yMinLimit, yMaxLimit);
    if (!target) return;
    float pitch = y_.get();
    if (TrainSelection) {
        x_ = newClampAngle(x_.get());
        pitch = 0;
    } else {
        y_ = pitch = std::min(pitch, railClearancePitch());
    }
    // An x rotation tips forward downward and the camera sits ahead of its target along that
    // forward, so a negative pitch lifts it above the target and a positive one lowers it.
    const engine::Quat rotation = engine::quatFromEuler({pitch, x_.get(), 0});
    const engine::Vec3 forward{0, 0, TrainSelection ? -distance : distance};
    engine::Transform& self = transform();
    self.localPosition = target->transform.localPosition + rotation * forward + Shake;
    self.lookAt(target->transform.position());
}

float OrbitCamera::railClearancePitch() const {
    // The upper pitch limit would take the camera under the rails; it stops trackClearance above
    // them instead, within the pitch limits.
    const float drop = (target->transform.localPosition.y - trackClearance) / std::max(distance, 1e-3f);
    const float floor = glm::degrees(std::asin(std::clamp(drop, -1.0f, 1.0f)));
    return std::max(floor, yMinLimit);
}

void OrbitCamera::ResetCam() {
    DummyTimer = 0;
    x_ = XYResets.x;
    y_ = XYResets.y;
    DiffValue = openingDrift;
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

float OrbitCamera::newClampAngle(float angle) {
    return ClampAngle(angle, -15, 65);
}

engine::Vec3 OrbitCamera::ConvertToViewport(const engine::Vec3& p) const {
    const engine::Vec2 screen = engine::Camera::screenSize(&world());
    return {p.x / screen.x, p.y / screen.y, 0};
}

TRACKSIDE_COMPONENT(OrbitCamera) {
    t.field("target", &OrbitCamera::target);
    t.field("distance", &OrbitCamera::distance);
    t.field("xSpeed", &OrbitCamera::xSpeed);
    t.field("ySpeed", &OrbitCamera::ySpeed);
    t.field("yMinLimit", &OrbitCamera::yMinLimit);
    t.field("yMaxLimit", &OrbitCamera::yMaxLimit);
    t.field("distanceMin", &OrbitCamera::distanceMin);
    t.field("distanceMax", &OrbitCamera::distanceMax);
    t.field("IniialValue", &OrbitCamera::IniialValue);
    t.field("Scroller", &OrbitCamera::Scroller);
    t.field("DiffValue", &OrbitCamera::DiffValue);
    t.field("XYResets", &OrbitCamera::XYResets);
    t.field("DummyTimer", &OrbitCamera::DummyTimer);
    t.field("Shake", &OrbitCamera::Shake);
    t.field("TrainSelection", &OrbitCamera::TrainSelection);
    t.op("ResetCam", &OrbitCamera::ResetCam);
    t.rule([](const OrbitCamera& c, engine::RuleReport& r) {
        if (c.yMinLimit > c.yMaxLimit) r.fail("yMinLimit", "must not be above yMaxLimit");
    });
}

}  // namespace game
