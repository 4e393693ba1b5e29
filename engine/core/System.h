#pragma once
// An engine module's part in the frame. Systems run in the order they were added to the World.

namespace engine {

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
    // 6. Drawing.
    virtual void render() {}
};

}  // namespace engine
