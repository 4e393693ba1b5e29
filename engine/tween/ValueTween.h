#pragma once
// A tween of any value that can be mixed linearly (float, Vec2, Vec3, Vec4) through a getter and
// a setter: the building block of the move, scale, anchor and fill tweens.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Tweens& manager, Object* target, GameObject* owner, Getter get, Setter set, T end,
               float duration)
        : Tween(manager, target, owner, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Turns this into a "from" tween: the value jumps to `from` now and goes back to what it is now.
    void startFrom(const T& from) {
        end_ = get_();
        start_ = from;
        fromSet_ = true;
        set_(from);
    }

protected:
    void begin() override {
        if (!fromSet_) start_ = get_();
    }
    void apply(float p) override { set_(start_ + (end_ - start_) * p); }

    const T& start() const { return start_; }
    T& end() { return end_; }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool fromSet_ = false;
};

}  // namespace engine
