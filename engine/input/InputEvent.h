#pragma once
// One input happening, as the window, a script or a bot hands it to Input.

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class InputEventKind {
    // The primary pointer: the mouse, or finger 0 of a touch screen.
    PointerPress,
    PointerMove,
    PointerRelease,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    // Mouse buttons: 0 is the primary pointer (pressed where the mouse is), 1 the right, 2 the middle.
    MouseButtonDown,
    MouseButtonUp,
    Scroll,
    // Characters typed (UTF-8), as a keyboard's text input hands them over.
    Text,
};

// Points (and scroll amounts) input may carry, in pixels either way: far beyond any screen, and far
// from what would overflow when points are subtracted or interpolated.
inline constexpr float kMaxInputCoordinate = 100000.0f;

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    // Pixels from the bottom-left corner; for Scroll, the wheel movement (y up).
    Vec2 position{0, 0};
    // Finger id for touches, button for mouse buttons.
    int id = 0;
    Key key = Key::None;
    // What a Text event typed.
    std::string text{};
};

}  // namespace engine
