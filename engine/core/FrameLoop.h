#pragma once
// The one loop every run goes round, window, headless or screenshot: take in what happened since
// the last frame (a window's events), step the world one frame (whose last stage draws, where the
// run installed a system that shows the world), then let the run present or judge the frame;
// until the run says it is over.

namespace engine {

class World;

class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    // Runs frames until a hook ends the run; returns the number of frames stepped.
    long long run(World& world);

protected:
    // Before each frame: false ends the run without it (the window was closed).
    virtual bool poll() { return true; }
    // The real time the coming frame lasts (World::step caps a long one).
    virtual float frameSeconds() = 0;
    // After each frame: false ends the run.
    virtual bool frameDone(World& world, long long frames) = 0;
};

}  // namespace engine
