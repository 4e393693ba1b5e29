/*
 * Accumulates turn input into a yaw and a pitch, and eases the local rotation towards them,
 * measured from the rotation stored in awake(). Each update() adds input, handles a pointer
 * release, clamps the angles, then moves part of the way to the result. ResetRotation() snaps back
 * to the stored rotation, while the coroutine returns to it over several frames.
 */
#include "game/cameras/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/cameras/FilmedLevel.h"

namespace game {

namespace {
constexpr int secondaryButton = 1;
}

void SmoothMouseLook::awake() {
    sensitivityAmt = sensitivity;
    originalRotation_ = transform().localRotation;
    // Overrides the field's earlier value, so the mouse branch of addTurnInput() runs only if
    // something clears this after creation.
    MobileControll = true;
}

void SmoothMouseLook::addTurnInput(float timeScale) {
    // Once the driving controls' turn slider was pressed, the look-around takes no more input.
    if (FilmedLevel::instance && FilmedLevel::instance->mouseOverUI()) return;
    if (MobileControll) {
        // Added once per frame: an offset of 0.4 with sensitivity 2, multiplier 1 and time scale 1
        // turns the view 0.8 degrees.
        rotationX += offsetX * sensitivityAmt * SenXMult * timeScale;
        rotationY += offsetY * sensitivityAmt * SenYMult * timeScale;
        return;
    }
    const auto* input = world().service<engine::Input>();
    if (!input || !input->mouseButtonHeld(secondaryButton)) return;
    rotationX += input->axis("Mouse X") * sensitivityAmt * timeScale;
    rotationY += input->axis("Mouse Y") * sensitivityAmt * timeScale;
}

void SmoothMouseLook::update() {
    const float timeScale = world().time().timeScale();
    const float smoothDelta = time().smoothDeltaTime;
    // The time scale is a divisor further down, so a paused game must leave here.
    if (!(timeScale > 0 && smoothDelta > 0)) return;
    addTurnInput(timeScale);
    const auto* input = world().service<engine::Input>();
    // Runs after the input is added, so with AutoReset a release also discards this frame's turn.
    if (input && (input->mouseButtonUp(0) || input->mouseButtonUp(secondaryButton))) ResetRotation();
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    const engine::Quat yaw = glm::angleAxis(glm::radians(rotationX), engine::Vec3(0, 1, 0));
    // The axis is -x, so a positive rotationY tips the view up.
    const engine::Quat pitch = glm::angleAxis(glm::radians(rotationY), engine::Vec3(-1, 0, 0));
    const engine::Quat wanted = originalRotation_ * yaw * pitch;
    engine::Transform& self = transform();
    // With smoothSpeed 0.35 at time scale 1, a 1/60 s frame covers 0.35 of the way and a 1/30 s
    // frame 0.7; the clamp stops a long frame from overshooting.
    const float share = std::clamp(smoothSpeed * smoothDelta * 60 / timeScale, 0.0f, 1.0f);
    const engine::Vec3 euler = engine::eulerFromQuat(glm::slerp(self.localRotation, wanted, share));
    // Blending yaw and pitch together can bring in roll, so z is forced to 0.
    self.setLocalEulerAngles({euler.x, euler.y, 0});
}

void SmoothMouseLook::ResetRotation() {
    if (!AutoReset) return;
    offsetX = offsetY = rotationX = rotationY = 0;
    transform().localRotation = originalRotation_;
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10 before the limits apply.
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

engine::Coroutine SmoothMouseLook::RotationResetter() {
    // Zeroed first so that update() aims at the start rotation too, instead of pulling back to the
    // old angles.
    offsetX = offsetY = rotationX = rotationY = 0;
    engine::Transform& self = transform();
    // Equal as rotations: the same up to float noise (q and -q are one rotation).
    while (1 - std::abs(glm::dot(self.rotation(), originalRotation_)) > 1e-6f) {
        // Each pass leaves 0.8 of the remaining angle, as in 90, 72, 57.6 degrees, so the loop
        // ends on a tolerance rather than on equality.
        self.setRotation(glm::slerp(self.rotation(), originalRotation_, 0.2f));
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
}

void SmoothMouseLook::StartRotationResetter() {
    startCoroutine(RotationResetter());
}

TRACKSIDE_COMPONENT(SmoothMouseLook) {
    t.field("sensitivity", &SmoothMouseLook::sensitivity);
    t.field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt);
    t.field("minimumX", &SmoothMouseLook::minimumX);
    t.field("maximumX", &SmoothMouseLook::maximumX);
    t.field("minimumY", &SmoothMouseLook::minimumY);
    t.field("maximumY", &SmoothMouseLook::maximumY);
    t.field("rotationX", &SmoothMouseLook::rotationX);
    t.field("rotationY", &SmoothMouseLook::rotationY);
    t.field("inputY", &SmoothMouseLook::inputY);
    t.field("rotationXtemp", &SmoothMouseLook::rotationXtemp);
    t.field("rotationYtemp", &SmoothMouseLook::rotationYtemp);
    t.field("recoilX", &SmoothMouseLook::recoilX);
    t.field("recoilY", &SmoothMouseLook::recoilY);
    t.field("smoothSpeed", &SmoothMouseLook::smoothSpeed);
    t.field("SenXMult", &SmoothMouseLook::SenXMult);
    t.field("SenYMult", &SmoothMouseLook::SenYMult);
    t.field("offsetX", &SmoothMouseLook::offsetX);
    t.field("offsetY", &SmoothMouseLook::offsetY);
    t.field("MobileControll", &SmoothMouseLook::MobileControll);
    t.field("AutoReset", &SmoothMouseLook::AutoReset);
    t.op("ResetRotation", &SmoothMouseLook::ResetRotation);
    t.op("RotationResetter", &SmoothMouseLook::StartRotationResetter);
    t.rule([](const SmoothMouseLook& c, engine::RuleReport& r) {
        if (c.minimumX > c.maximumX) r.fail("minimumX", "must not be above maximumX");
        if (c.minimumY > c.maximumY) r.fail("minimumY", "must not be above maximumY");
    });
}

}  // namespace game
