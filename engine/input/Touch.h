#pragma once
// One finger on the screen as seen in the current frame.

#include "engine/core/Math.h"

namespace engine {

// Began: went down this frame. Moved / Stationary: held, moved or not since the last frame.
// Ended / Canceled: lifted this frame (listed for this one frame only).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    // Pixels from the bottom-left corner of the screen.
    Vec2 position{0, 0};
    // Movement since the last frame (0 in the frame it began).
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
