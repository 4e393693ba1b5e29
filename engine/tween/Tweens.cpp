/*
 * Creates tweens, advances them once per afterUpdate() and drops the finished ones. The factory
 * functions wrap a property in a getter and a setter and pass them through add(), which stores the
 * tween and returns a reference for chaining settings. New tweens go to tweens_, or to added_
 * while a pass is under way, and the two lists are joined when it ends. Killing works on a
 * snapshot of references, because completion callbacks can change the lists.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/World.h"
#include "engine/tween/EulerTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

Tweens& Tweens::install(World& world) {
    // Installing twice returns the existing manager, so the world does not advance its tweens
    // through a second system.
    if (Tweens* installed = world.service<Tweens>()) return *installed;
    auto& tweens = world.own(std::make_unique<Tweens>(world));
    world.addSystem(tweens, SystemOrder::Tweens);
    return tweens;
}

Tweens::Tweens(World& world) : world_(world) {}

Tweens::~Tweens() = default;

// The reference returned stays valid when the lists grow or are merged, since the tween itself
// lives on the heap and only its unique_ptr moves. It ends when removeFinished() drops the tween,
// so longer use needs a Ref.
template <class T, class... Args>
T& Tweens::add(Args&&... args) {
    auto tween = std::make_unique<T>(*this, std::forward<Args>(args)...);
    tween->createdFrame_ = world_.time().frameCount;
    T& ref = *tween;
    (advancing_ ? added_ : tweens_).push_back(std::move(tween));
    return ref;
}

template <class T>
Tween& Tweens::value(Object* target, GameObject* owner, std::function<T()> get,
                     std::function<void(const T&)> set, T end, float duration) {
    return add<ValueTween<T>>(target, owner, std::move(get), std::move(set), end, duration);
}

// ---- Transforms ----
// Transforms are not objects of their own: the tweens hold their object and reach the transform through it.

Tween& Tweens::move(Transform& transform, const Vec3& to, float duration) {
    // The lambdas hold a Ref but dereference it without a check, so they may be called only while
    // the object lives. Passing the object as target is what lets the tween notice its
    // destruction.
    Ref<GameObject> object = &transform.gameObject();
    return value<Vec3>(
        object.get(), object.get(), [object] { return object->transform.position(); },
        [object](const Vec3& v) { object->transform.setPosition(v); }, to, duration);
}

Tween& Tweens::localMove(Transform& transform, const Vec3& to, float duration) {
    Ref<GameObject> object = &transform.gameObject();
    return value<Vec3>(
        object.get(), object.get(), [object] { return object->transform.localPosition; },
        [object](const Vec3& v) { object->transform.localPosition = v; }, to, duration);
}

Tween& Tweens::position(Transform& transform, int axis, float to, float duration, bool local) {
    Ref<GameObject> object = &transform.gameObject();
    auto get = [object, axis, local] {
        return local ? object->transform.localPosition[axis] : object->transform.position()[axis];
    };
    // Writes one axis and leaves the others as they are at that moment, so moveX and moveY can run
    // together on one object. With the position at (3, 4, 5), axis 1 and v = 10, the result is (3,
    // 10, 5).
    auto set = [object, axis, local](const float& v) {
        Transform& t = object->transform;
        if (local) {
            t.localPosition[axis] = v;
            return;
        }
        Vec3 p = t.position();
        p[axis] = v;
        t.setPosition(p);
    };
    return value<float>(object.get(), object.get(), get, set, to, duration);
}

Tween& Tweens::moveX(Transform& t, float to, float duration) {
    return position(t, 0, to, duration, false);
}
Tween& Tweens::moveY(Transform& t, float to, float duration) {
    return position(t, 1, to, duration, false);
}
Tween& Tweens::moveZ(Transform& t, float to, float duration) {
    return position(t, 2, to, duration, false);
}
Tween& Tweens::localMoveX(Transform& t, float to, float duration) {
    return position(t, 0, to, duration, true);
}
Tween& Tweens::localMoveY(Transform& t, float to, float duration) {
    return position(t, 1, to, duration, true);
}
Tween& Tweens::localMoveZ(Transform& t, float to, float duration) {
    return position(t, 2, to, duration, true);
}

Tween& Tweens::moveFrom(Transform& transform, const Vec3& from, float duration) {
    // The present position becomes the end value and is read now, not when a delay is over. An
    // object at (5, 0, 0) moved from (0, 0, 0) therefore finishes at (5, 0, 0). The cast holds
    // because move() builds its tween through value<Vec3>(); if move() created another type, this
    // would have to change too.
    auto& tween = static_cast<ValueTween<Vec3>&>(move(transform, transform.position(), duration));
    tween.startFrom(from);
    return tween;
}

Tween& Tweens::localMoveFrom(Transform& transform, const Vec3& from, float duration) {
    auto& tween = static_cast<ValueTween<Vec3>&>(localMove(transform, transform.localPosition, duration));
    tween.startFrom(from);
    return tween;
}

Tween& Tweens::scale(Transform& transform, const Vec3& to, float duration) {
    Ref<GameObject> object = &transform.gameObject();
    return value<Vec3>(
        object.get(), object.get(), [object] { return object->transform.localScale; },
        [object](const Vec3& v) { object->transform.localScale = v; }, to, duration);
}

Tween& Tweens::scale(Transform& transform, float to, float duration) {
    return scale(transform, Vec3(to), duration);
}

Tween& Tweens::scaleFrom(Transform& transform, const Vec3& from, float duration) {
    // Relies on scale() creating a ValueTween<Vec3>, as moveFrom() does on move().
    auto& tween = static_cast<ValueTween<Vec3>&>(scale(transform, transform.localScale, duration));
    tween.startFrom(from);
    return tween;
}

Tween& Tweens::scaleFrom(Transform& transform, float from, float duration) {
    return scaleFrom(transform, Vec3(from), duration);
}

Tween& Tweens::rotate(Transform& transform, const Vec3& toEuler, float duration) {
    Ref<GameObject> object = &transform.gameObject();
    // Goes to add() directly because value() would make a plain ValueTween, which lacks the
    // EulerTween handling of angles that wrap.
    return add<EulerTween>(
        object.get(), object.get(), [object] { return object->transform.eulerAngles(); },
        [object](const Vec3& v) { object->transform.setEulerAngles(v); }, toEuler, duration);
}

Tween& Tweens::localRotate(Transform& transform, const Vec3& toEuler, float duration) {
    Ref<GameObject> object = &transform.gameObject();
    return add<EulerTween>(
        object.get(), object.get(), [object] { return object->transform.localEulerAngles(); },
        [object](const Vec3& v) { object->transform.setLocalEulerAngles(v); }, toEuler, duration);
}

Tween& Tweens::shake(Transform& transform, float duration, const ShakeSettings& settings,
                     std::function<Vec3()> get, std::function<void(const Vec3&)> set) {
    GameObject* object = &transform.gameObject();
    // The offsets are drawn from the world's random source while the tween is constructed, so the
    // order in which shakes are created matters for a repeatable run.
    return add<ShakeTween>(object, object, std::move(get), std::move(set), duration, settings,
                           world_.random());
}

Tween& Tweens::shakePosition(Transform& transform, float duration, const ShakeSettings& settings) {
    Ref<GameObject> object = &transform.gameObject();
    // Shakes in local space, so a parent that moves meanwhile still carries the object along. The
    // setter replaces the whole local position, so a tween on localPosition running at the same
    // time would compete with it.
    return shake(
        transform, duration, settings, [object] { return object->transform.localPosition; },
        [object](const Vec3& v) { object->transform.localPosition = v; });
}

Tween& Tweens::shakeRotation(Transform& transform, float duration, const ShakeSettings& settings) {
    Ref<GameObject> object = &transform.gameObject();
    return shake(
        transform, duration, settings, [object] { return object->transform.localEulerAngles(); },
        [object](const Vec3& v) { object->transform.setLocalEulerAngles(v); });
}

Tween& Tweens::shakeScale(Transform& transform, float duration, const ShakeSettings& settings) {
    Ref<GameObject> object = &transform.gameObject();
    return shake(
        transform, duration, settings, [object] { return object->transform.localScale; },
        [object](const Vec3& v) { object->transform.localScale = v; });
}

// Returns PathTween& so that setLookAhead() can be chained. It has to come before setEase() and
// the other shared setters, which return a plain Tween&.
PathTween& Tweens::movePath(Transform& transform, std::vector<Vec3> points, float duration,
                            PathOrientation orientation) {
    return add<PathTween>(transform.gameObject(), std::move(points), duration, orientation);
}

// ---- A value of a component ----

Tween& Tweens::to(Component& target, std::function<float()> get, std::function<void(const float&)> set,
                  float end, float duration) {
    // The component is the target and its object the owner, so kill() and isTweening() find this
    // tween through either of them.
    return value<float>(&target, &target.gameObject(), std::move(get), std::move(set), end, duration);
}

Tween& Tweens::to(Component& target, std::function<Vec2()> get, std::function<void(const Vec2&)> set,
                  Vec2 end, float duration) {
    return value<Vec2>(&target, &target.gameObject(), std::move(get), std::move(set), end, duration);
}

// ---- Any value ----

Tween& Tweens::to(std::function<float()> get, std::function<void(const float&)> set, float end,
                  float duration, Object* target) {
    // Without an owner, the target is the one object kill() can match; if it is null, killAll() or
    // the tween's own kill() is needed to end it early. Whatever get and set capture must outlive
    // the tween unless the target guards it.
    return value<float>(target, nullptr, std::move(get), std::move(set), end, duration);
}

Tween& Tweens::to(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end, float duration,
                  Object* target) {
    return value<Vec2>(target, nullptr, std::move(get), std::move(set), end, duration);
}

Tween& Tweens::to(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float duration,
                  Object* target) {
    return value<Vec3>(target, nullptr, std::move(get), std::move(set), end, duration);
}

// ---- Control ----

bool Tweens::matches(const Tween& tween, const Object& target) const {
    // A reference to a destroyed object reads null and so equals no address. The owner is cast
    // first so that both comparisons are between Object pointers.
    return tween.target_.get() == &target || static_cast<const Object*>(tween.owner_.get()) == &target;
}

// Returns how many tweens this call ended itself. If three match and the callback of the first
// kills just the third, the result is 2, because the third is no longer playing when its turn
// comes.
int Tweens::kill(const Object& target, bool complete) {
    int ended = 0;
    // A completion callback may start new tweens on the same target: those are not ended here.
    std::vector<Ref<Tween>> hits;
    // Both lists are searched, since during a pass a tween may still be waiting in added_.
    for (auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (tween->isPlaying() && matches(*tween, target)) hits.emplace_back(tween.get());
    for (const auto& hit : hits)
        if (hit && hit->isPlaying()) {
            hit->kill(complete);
            ++ended;
        }
    return ended;
}

void Tweens::killAll(bool complete) {
    // The snapshot comes first for the same reason as in kill(): callbacks may grow the lists
    // during the loop, and tweens they start are left running.
    std::vector<Ref<Tween>> all;
    for (auto* list : {&tweens_, &added_})
        for (const auto& tween : *list) all.emplace_back(tween.get());
    for (const auto& tween : all)
        if (tween) tween->kill(complete);
}

bool Tweens::isTweening(const Object& target) const {
    // targetAlive() is asked as well because a tween whose target has been destroyed can still be
    // in the playing state until the manager next advances it.
    for (auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (tween->isPlaying() && tween->targetAlive() && matches(*tween, target)) return true;
    return false;
}

std::size_t Tweens::playingCount() const {
    std::size_t count = 0;
    for (auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (tween->isPlaying() && tween->targetAlive()) ++count;
    return count;
}

void Tweens::runOnComplete(Tween& tween) {
    if (!tween.onComplete_) return;
    // Moved out first: the callback runs once even if it kills or completes this tween again.
    auto callback = std::move(tween.onComplete_);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly for
    // the test at the top to work on a second call.
    tween.onComplete_ = nullptr;
    // An exception from the callback is logged and goes no further, so the guard in afterUpdate()
    // does not see it and the tween keeps its completed state.
    runGuarded("tween onComplete failed", callback,
               [&](const std::string& what) { world_.log().error(what); });
}

void Tweens::afterUpdate() {
    // From here on add() puts new tweens in added_, so tweens_ cannot reallocate under the loop
    // and the pass does not reach tweens made during it.
    advancing_ = true;
    const Time& time = world_.time();
    // Indexed: callbacks may add tweens (they wait in added_) but never remove from this list.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        const bool ran = runGuarded(
            "tween stopped",
            [&] {
                if (tween.advance(time)) runOnComplete(tween);
            },
            [&](const std::string& what) { world_.log().error(what); });
        // A tween whose getter, setter or curve threw is ended, so the same error is not logged
        // again every frame.
        if (!ran) tween.state_ = Tween::State::Killed;
    }
    advancing_ = false;
    // Finished tweens go before the new ones are appended: five tweens with two finished and one
    // added leave four. An added tween that was already killed during the pass stays until the
    // next removal.
    removeFinished();
    for (auto& tween : added_) tweens_.push_back(std::move(tween));
    added_.clear();
}

// Erasing destroys the tween along with the callbacks it holds, so this must not run while the
// loop in afterUpdate() is using tweens_.
void Tweens::removeFinished() {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->isPlaying(); });
}

}  // namespace engine
