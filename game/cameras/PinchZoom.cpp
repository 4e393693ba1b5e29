#include "game/cameras/PinchZoom.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPad.h"
#include "game/cameras/OrbitCamera.h"

namespace game {

namespace {
constexpr float maxStep = 0.8f;
}

void PinchZoom::update() {
    const auto* input = world().service<engine::Input>();
    const bool pinching = input && input->touchCount() == 2 && count == 2;
    if (TouchPad && TouchPad->enabled() != !pinching) TouchPad->setEnabled(!pinching);
    if (!input || count != 2) return;
    float change = 0;
    if (pinching) {
        const engine::Touch& a = input->touch(0);
        const engine::Touch& b = input->touch(1);
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        change = before - glm::distance(a.position, b.position);
    } else {
        // The mouse wheel is the desktop's pinch: each notch up is one frame's spread of the fingers.
        change = -input->mouseScrollDelta().y * maxStep;
    }
    // No zoom this frame: a distance level data set outside 4..30 stays until the player zooms.
    if (change == 0) return;
    change = std::clamp(change, -maxStep, maxStep);
    if (OrbitCamera* orbit = OrbitCamera::instance)
        orbit->distance = std::clamp(orbit->distance + change, nearest, farthest);
}

TRACKSIDE_COMPONENT(PinchZoom) {
    t.field("zoomSpeed", &PinchZoom::zoomSpeed);
    t.field("count", &PinchZoom::count);
    t.field("TouchPad", &PinchZoom::TouchPad);
}

}  // namespace game
