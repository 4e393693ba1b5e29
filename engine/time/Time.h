#pragma once
// The clocks game code reads. Nothing in the game reads the wall clock: the runner
// advances these, a fixed 1/60 s per frame headless and the measured frame time in the window.

#include <algorithm>
#include <cstdint>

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

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

private:
    float timeScale_ = 1;
};

}  // namespace engine
