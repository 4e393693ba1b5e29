#pragma once
// A named on-screen touchpad: a UI rect that, once pressed, turns the pressing finger's movement
// into two axes (read with Input::touchpadAxis) until the finger lifts. It takes the press like any
// UI element, so buttons drawn above it keep their presses. Disabling it zeroes its axes and lets
// go of the finger; enabling it again waits for a new press.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

namespace engine {

class Input;

class TouchPad final : public Component {
public:
    std::string padName = "Touchpad";
    // Axis change per pixel the finger moves in one frame; axes stay within -1..1.
    float sensitivity = 0.01f;

    // 0: horizontal, 1: vertical.
    float axis(int index) const;
    bool isHeld() const { return finger_->has_value(); }

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;

    // Input calls this every frame after applying its events.
    void sample(const Input& input);

private:
    void release();

    Transient<std::optional<int>> finger_;
    Transient<Vec2> axes_;
};

}  // namespace engine
