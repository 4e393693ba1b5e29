#pragma once
// The world's tweens: makes them, advances them once a frame after the update hooks (before delayed
// calls and coroutines), and ends them. A tween made during a frame first moves on the next frame.
// A tween whose target was destroyed ends quietly, without its onComplete.
//
//   auto& tweens = engine::Tweens::install(world());
//   tweens.scale(item.transform, 1.0f, 0.3f).setEase(Ease::OutBack).setDelay(0.2f);
//   tweens.kill(item);   // every tween on the object and on its components

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;
class Object;
class GameObject;
class Transform;
class Component;

class Tweens final : public System {
public:
    // The world's manager, installed as a system and a service on first call.
    static Tweens& install(World& world);
    explicit Tweens(World& world);
    ~Tweens() override;

    // ---- Transforms: the target is the transform's object ----
    // World position.
    Tween& move(Transform& transform, const Vec3& to, float duration);
    Tween& moveX(Transform& transform, float to, float duration);
    Tween& moveY(Transform& transform, float to, float duration);
    Tween& moveZ(Transform& transform, float to, float duration);
    Tween& localMove(Transform& transform, const Vec3& to, float duration);
    Tween& localMoveX(Transform& transform, float to, float duration);
    Tween& localMoveY(Transform& transform, float to, float duration);
    Tween& localMoveZ(Transform& transform, float to, float duration);
    // Jumps to `from` (world / local position) now and moves back to where it is now.
    Tween& moveFrom(Transform& transform, const Vec3& from, float duration);
    Tween& localMoveFrom(Transform& transform, const Vec3& from, float duration);
    // Local scale.
    Tween& scale(Transform& transform, const Vec3& to, float duration);
    Tween& scale(Transform& transform, float to, float duration);
    Tween& scaleFrom(Transform& transform, const Vec3& from, float duration);
    Tween& scaleFrom(Transform& transform, float from, float duration);
    // Euler degrees (world / local), each axis the short way round.
    Tween& rotate(Transform& transform, const Vec3& toEuler, float duration);
    Tween& localRotate(Transform& transform, const Vec3& toEuler, float duration);
    // Shakes the local position, local Euler angles or local scale; ends where it started.
    Tween& shakePosition(Transform& transform, float duration, const ShakeSettings& settings = {});
    Tween& shakeRotation(Transform& transform, float duration, const ShakeSettings& settings = {});
    Tween& shakeScale(Transform& transform, float duration, const ShakeSettings& settings = {});
    // Shakes any vector of the transform's object through a getter and a setter (an offset a
    // component adds to where it puts the object each frame); ends where it started.
    Tween& shake(Transform& transform, float duration, const ShakeSettings& settings,
                 std::function<Vec3()> get, std::function<void(const Vec3&)> set);
    // Through world points, starting from where the object stands when the delay ends.
    PathTween& movePath(Transform& transform, std::vector<Vec3> points, float duration,
                        PathOrientation orientation = PathOrientation::Keep);

    // ---- A value of a component (engine/ui/UiTweens.h builds on these): killed with the component
    // and with its object ----
    Tween& to(Component& target, std::function<float()> get, std::function<void(const float&)> set, float end,
              float duration);
    Tween& to(Component& target, std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end,
              float duration);

    // ---- Any value through a getter and a setter; an optional target for kill and lifetime ----
    Tween& to(std::function<float()> get, std::function<void(const float&)> set, float end, float duration,
              Object* target = nullptr);
    Tween& to(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end, float duration,
              Object* target = nullptr);
    Tween& to(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float duration,
              Object* target = nullptr);

    // ---- Control ----
    // Ends every tween on the target; given an object, also those on its components.
    // With complete, each jumps to its final value and runs its onComplete. Returns how many ended.
    int kill(const Object& target, bool complete = false);
    void killAll(bool complete = false);
    bool isTweening(const Object& target) const;
    // Tweens still playing (delays included).
    std::size_t playingCount() const;

    void afterUpdate() override;

private:
    friend class Tween;

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    Tween& value(Object* target, GameObject* owner, std::function<T()> get, std::function<void(const T&)> set,
                 T end, float duration);
    Tween& position(Transform& transform, int axis, float to, float duration, bool local);
    bool matches(const Tween& tween, const Object& target) const;
    // A tween's onComplete, with errors logged instead of escaping the frame.
    void runOnComplete(Tween& tween);
    void removeFinished();

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    // Made while the list is being walked; joined after the walk.
    std::vector<std::unique_ptr<Tween>> added_;
    bool advancing_ = false;
};

}  // namespace engine
