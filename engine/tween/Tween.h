#pragma once
// One running animation of a value over time, made by the Tweens manager, which owns it.
// The setters chain:  tweens.moveY(t, 500, 1).setEase(Ease::OutBack).setDelay(0.2f).onComplete(fn);
// Hold a Ref<Tween> to ask about it later: it reads null once the manager has dropped the tween.

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Tweens;

// Restart jumps back to the start value for every loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    static constexpr int infiniteLoops = -1;

    ~Tween() override = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Settings (before or while it runs) ----
    // Linear unless set.
    Tween& setEase(Ease ease);
    // Seconds to wait before the value starts to change; the start value is read when the wait ends.
    Tween& setDelay(float seconds);
    // count loops of the whole duration each (infiniteLoops: forever, and onComplete never runs).
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Scaled game time (the default) stands still while the game is paused; Real keeps running.
    Tween& setUpdate(TimeMode mode);
    // Runs once, after the last loop has put the final value (or on kill with complete).
    Tween& onComplete(std::function<void()> callback);

    // ---- State ----
    // Waiting out its delay or changing its value: not yet completed or killed.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isComplete() const { return state_ == State::Completed; }
    float duration() const { return duration_; }
    Ease ease() const { return ease_; }
    // What the tween animates (an object or a component), or null for a free-standing value.
    Object* target() const { return target_.get(); }

    // Stops the tween where it is. With complete, it first jumps to its final value and runs onComplete.
    void kill(bool complete = false);

protected:
    // target: what kill-by-target matches and whose destruction ends the tween quietly.
    // owner: the object the target belongs to (the target itself for an object), or null.
    Tween(Tweens& manager, Object* target, GameObject* owner, float duration);

    // Once, when the delay is over and before the first apply: read the start value.
    virtual void begin() {}
    // Put the value at eased progress p: 0 is the start, 1 the end (back and elastic eases leave 0..1).
    virtual void apply(float p) = 0;

private:
    friend class Tweens;
    enum class State { Playing, Completed, Killed };

    // Advances by the frame's seconds in the tween's own time mode. Returns true when this step
    // completed it (the manager then runs onComplete).
    bool advance(const Time& time);
    // Puts the value the last loop ends on.
    void applyFinal();
    bool targetAlive() const;
    // Progress of the value for loop `loop` at fraction `along` of that loop.
    float valueProgress(long long loop, double along) const;

    Tweens& manager_;
    Ref<Object> target_;
    Ref<GameObject> owner_;
    bool hasTarget_ = false;
    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TimeMode timeMode_ = TimeMode::Scaled;
    std::function<void()> onComplete_;

    State state_ = State::Playing;
    bool begun_ = false;
    double waited_ = 0;
    double elapsed_ = 0;
    // Tweens made during a frame's update start moving on the next frame.
    long long createdFrame_ = 0;
};

}  // namespace engine
