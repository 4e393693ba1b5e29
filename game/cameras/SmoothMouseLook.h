#pragma once
// A look-around camera: turn input (offsetX/offsetY from level data or an animation, or the mouse
// with its secondary button held) swings it about its start rotation within limits, smoothly and
// without roll. It stands still while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Coroutine.h"

namespace game {

class SmoothMouseLook : public engine::Component {
public:
    float sensitivity = 2;
    // Set to sensitivity when created.
    float sensitivityAmt = 4;
    // Yaw (X) and pitch (Y) limits in degrees.
    float minimumX = -360, maximumX = 360;
    float minimumY = -85, maximumY = 85;
    // The accumulated yaw and pitch.
    float rotationX = 0, rotationY = 0;
    // Carried for scene data; nothing reads them.
    float inputY = 0, rotationXtemp = 0, rotationYtemp = 0, recoilX = 0, recoilY = 0;
    // Share of the way to the wanted rotation per 1/60 s.
    float smoothSpeed = 0.35f;
    float SenXMult = 1, SenYMult = 1;
    // This frame's turn input, with MobileControll.
    float offsetX = 0, offsetY = 0;
    // Turn by offsetX/offsetY rather than the mouse; set when created.
    bool MobileControll = false;
    // Releasing the pointer puts the camera back at once.
    bool AutoReset = false;

    void awake() override;
    void update() override;

    // With AutoReset: offsets and angles to 0 and the start rotation at once.
    void ResetRotation();
    // The angle modulo 360 (keeping its sign), clamped to min..max.
    static float ClampAngle(float angle, float min, float max);
    // Zeroes the angles and turns the camera back to its start rotation in steps; nothing in the
    // game starts it, scene data may.
    engine::Coroutine RotationResetter();
    void StartRotationResetter();

private:
    void addTurnInput(float timeScale);

    engine::Quat originalRotation_{1, 0, 0, 0};
};

}  // namespace game
