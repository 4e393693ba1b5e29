#pragma once
// Turns a drag on the screen into a look-around camera's turn input: while its camera is on it
// shows the on-screen area `Pad` (above the orbit camera's touchpad, below the driving controls),
// and each frame it writes that touchpad's axes, times `Speed`, into the SmoothMouseLook on its own
// object as offsetX/offsetY. Listed before the SmoothMouseLook, its offsets are used the same frame.
// Lifting the finger is a pointer release, which puts the view back when the look-around has
// AutoReset.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class TouchPad;
}

namespace game {

class SmoothMouseLook;

class LookAroundInput : public engine::Component {
public:
    // The touch area whose drag turns the view; shown only while this camera is on.
    engine::Ref<engine::TouchPad> Pad;
    // Turn input per unit of the touchpad's axes (an axis is 0.01 per pixel moved in a frame).
    float Speed = 8;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showPad(bool show);

    // The look-around on this object, found when created.
    engine::Transient<engine::Ref<SmoothMouseLook>> look_;
};

}  // namespace game
