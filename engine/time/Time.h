#pragma once
// The clocks game code reads. Nothing in the game reads the wall clock: the runner
// advances these, a fixed 1/60 s per frame headless and the measured frame time in the window.

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

// Delayed calls and waits count scaled game time unless they ask for real time.
enum class TimeMode { Scaled, Real };

struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maxFrameTime = 1.0f / 3.0f;

    // Scaled seconds of the current frame, or fixedDeltaTime inside fixed steps.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Frame time smoothed over recent frames (scaled).
    float smoothDeltaTime = 0;
    // Scaled and unscaled seconds since the start.
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;

    static constexpr float maxTimeScale = 100;

    float timeScale() const { return timeScale_; }
    // Clamped to 0..maxTimeScale (an infinite scale would never end a frame's fixed steps); a
    // value that is not a number keeps the current scale. Anything out of range is logged.
    void setTimeScale(float scale);
    // Where rejected time scales are reported; the world sets its log.
    void setLog(Log* log) { log_ = log; }

private:
    float timeScale_ = 1;
    Log* log_ = nullptr;
};

}  // namespace engine
