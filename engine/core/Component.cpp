/*
 * Connects a component to its object, its world and the world's services. Delayed calls and
 * coroutines are handed to the world's scheduler with this component as their owner, which is how
 * they are later cancelled together. Whatever goes through world() needs the component to be on an
 * object in a world.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform;
}

World& Component::world() const {
    assert(gameObject_.get() && gameObject_->world() && "component is not in a running world");
    return *gameObject_->world();
}

void Component::setEnabled(bool enabled) {
    // Outside a world only the flag is stored, and no hook runs here.
    if (gameObject_.get() && gameObject_->world())
        gameObject_->world()->setEnabled(*this, enabled);
    else
        enabled_ = enabled;
}

Log& Component::log() const {
    return world().log();
}
const Time& Component::time() const {
    return world().time();
}

void Component::invoke(float delay, std::function<void()> fn, TimeMode mode) {
    world().scheduler().invoke(this, life(), world().time(), delay, std::move(fn), mode);
}

void Component::cancelInvokes() {
    world().scheduler().cancelInvokes(this);
}

// The test is on the object being active, so a disabled component of an active object may still
// start one. A refused start returns an empty handle.
CoroutineHandle Component::startCoroutine(Coroutine coroutine) {
    // awake runs before onEnable marks the component live, and may already start coroutines
    if (!gameObject_.get() || !gameObject_->activeInHierarchy()) {
        world().reportError(this, "startCoroutine on an inactive component is ignored");
        return {};
    }
    return world().scheduler().start(this, life(), world().time(), std::move(coroutine));
}

void Component::stopCoroutine(CoroutineHandle handle) {
    world().scheduler().stop(handle);
}
void Component::stopAllCoroutines() {
    world().scheduler().stopAll(this);
}

// Works without an object or a type as well, giving "? (?)" when both are unset.
std::string Component::describe() const {
    return (gameObject_.get() ? gameObject_->path() : std::string("?")) + " (" + (type_ ? type_->name : "?") +
           ")";
}

}  // namespace engine
