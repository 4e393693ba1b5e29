#pragma once
// An engine module's part in the frame. In each stage the systems run in the order stated below
// (SystemOrder), whatever order they were installed in; systems of one order run in the order
// they were added.

namespace engine {

// Lowest first.
enum class SystemOrder : int {
    // Calls posted from other threads (the SDK stand-ins) run before input is sampled.
    Platform = 100,
    // Applies the frame's queued events, from the window, scripts, recordings and bots.
    Input = 200,
    // Routes the pointer Input has just applied; after the late updates, lays out the rects.
    Ui = 300,
    // The fixed steps of 3D physics, then 2D.
    Physics = 400,
    Physics2D = 410,
    // After the update hooks.
    Tweens = 500,
    // After the UI's layout: voices follow what the frame's hooks asked of their sources.
    Audio = 600,
    // At the end of the frame, after deferred destroys: a requested scene load takes effect.
    Scenes = 700,
    // What a game adds (bots); also the order of a system added without one.
    Game = 800,
    // The frame's picture, when the run shows one (the window, a screenshot).
    Drawing = 900,
};

class System {
public:
    virtual ~System() = default;
    // 1. Input is sampled.
    virtual void beginFrame() {}
    // 2. Once per fixed step, after the fixedUpdate hooks: the physics step and its events.
    virtual void fixedStep() {}
    // 3. After the update hooks, before delayed calls and coroutines.
    virtual void afterUpdate() {}
    // 4. After the lateUpdate hooks.
    virtual void afterLateUpdate() {}
    // 5. After deferred destroys: scene loads take effect here.
    virtual void endFrame() {}
    // 6. Drawing: a run that shows its world installs a system that draws here.
    virtual void render() {}
};

}  // namespace engine
