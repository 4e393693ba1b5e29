#pragma once
// Base of every behaviour in a scene. Override a hook to opt into it; the engine
// calls only the hooks a type overrides (see Hooks.h).

#include <functional>
#include <string>

#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Log;
class ComponentType;

// Event payloads come from the physics and input modules.
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
struct PointerEvent;

class Component : public Object {
public:
    Component() = default;
    // Copies carry field values only; lifecycle state starts fresh.
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_.get(); }
    Transform& transform() const;
    World& world() const;
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    // Enabling an active object's component runs its onEnable now; disabling runs onDisable.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_.get(); }

    // ---- Lifecycle hooks (in the order they first run) ----
    // Once, the first time the object is active in a running scene.
    virtual void awake() {}
    // Each time the component becomes active and enabled.
    virtual void onEnable() {}
    // Once, before the first update after the component was first enabled.
    virtual void start() {}
    virtual void update() {}
    // After every update of the frame.
    virtual void lateUpdate() {}
    // Every fixed step of 0.02 s of scaled time; none while the time scale is 0.
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    // When the object is destroyed (end of frame), if it was ever awakened.
    virtual void onDestroy() {}

    // ---- Physics and pointer events; destroying objects inside them is deferred to the end of the frame
    // ----
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onCollisionEnter2D(Collision2D&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}

    // ---- Engine services ----
    Log& log() const;
    const Time& time() const;
    // Runs fn after delay seconds, even if this component's object is deactivated meanwhile;
    // cancelled when the component is destroyed or by cancelInvokes().
    void invoke(float delay, std::function<void()> fn, TimeMode mode = TimeMode::Scaled);
    void cancelInvokes();
    // Starts a coroutine now; it runs until its first suspension before this returns, and
    // stops when this component's object is deactivated or destroyed.
    CoroutineHandle startCoroutine(Coroutine coroutine);
    void stopCoroutine(CoroutineHandle handle);
    void stopAllCoroutines();

    // A service of the world this component cannot work without (World.h defines it). When the
    // world has none it throws an error naming the service and this component, which the guard
    // around the hook logs. Use world().service<S>() for what is truly optional.
    template <class S>
    S& require() const;

    // Object path and type, for log lines about this component.
    std::string describe() const;

private:
    friend class World;
    friend class GameObject;
    friend class ComponentType;

    Transient<GameObject*> gameObject_;
    bool enabled_ = true;
    Transient<bool> awoken_;
    Transient<bool> started_;
    Transient<bool> activeAndEnabled_;
    // Active, enabled and started: what the per-frame lists test before calling a hook.
    Transient<bool> running_;
    Transient<bool> destroyed_;
    const ComponentType* type_ = nullptr;
};

}  // namespace engine
