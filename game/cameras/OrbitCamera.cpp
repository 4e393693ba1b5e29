#include "game/cameras/OrbitCamera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
const engine::Vec2 openingDrift{-0.05f, -0.1f};
}

void OrbitCamera::start() {
    instance = this;
    DiffValue = openingDrift;
    const engine::Vec3 euler = transform().localEulerAngles();
    x_ = euler.y;
    y_ = euler.x;
    XYResets = {x_, y_};
}

void OrbitCamera::ResetCam() {
    DummyTimer = 0;
    x_ = XYResets.x;
    y_ = XYResets.y;
    DiffValue = openingDrift;
}

TRACKSIDE_COMPONENT(OrbitCamera) {
    t.field("DiffValue", &OrbitCamera::DiffValue);
    t.field("XYResets", &OrbitCamera::XYResets);
    t.field("DummyTimer", &OrbitCamera::DummyTimer);
    t.op("ResetCam", &OrbitCamera::ResetCam);
}

}  // namespace game
