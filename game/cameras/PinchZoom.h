#pragma once
// Two fingers zoom the orbit camera: spreading them brings it closer, pinching sends it away, by
// at most 0.8 a frame and always within 4..30. While two fingers are down the orbit touchpad is
// switched off, so they do not turn the camera as well. The mouse wheel pinches too: a notch up
// brings the camera 0.8 closer, however many notches come in one frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TouchPad;
}

namespace game {

class PinchZoom : public engine::Component {
public:
    // Carried for scene data; the zoom step is fixed.
    float zoomSpeed = 0.5f;
    // Zoom works only when this is 2 (level data switches it on that way).
    int count = 0;
    // The orbit camera's on-screen touchpad.
    engine::Ref<engine::TouchPad> TouchPad;

    void update() override;

    static constexpr float nearest = 4, farthest = 30;
};

}  // namespace game
