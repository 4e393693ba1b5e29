/*
 * Keeps a tween's clock and turns it into eased progress for the subclass. Each advance uses up
 * the delay first, then runs begin once, then splits elapsed_ into a loop number and a fraction,
 * which valueProgress eases for apply. Once the state has left Playing, kill and advance do
 * nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Frame times are floats summed in doubles: a tween of 1 s ends on the 60th frame of 1/60 s.
constexpr double timeEpsilon = 1e-6;
}  // namespace

Tween::Tween(Tweens& manager, Object* target, GameObject* owner, float duration)
    : manager_(manager),
      target_(target),
      owner_(owner),
      hasTarget_(target != nullptr),
      duration_(std::max(0.0f, duration)) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    // Any negative count means forever and 0 is raised to 1, so loops_ is infiniteLoops or at
    // least 1.
    loops_ = count < 0 ? infiniteLoops : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::setUpdate(TimeMode mode) {
    timeMode_ = mode;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (state_ != State::Playing) return;
    if (complete && targetAlive()) {
        applyFinal();
        // Set before the callback runs, so killing this tween from inside it returns at once.
        state_ = State::Completed;
        manager_.runOnComplete(*this);
    } else {
        state_ = State::Killed;
    }
}

bool Tween::targetAlive() const {
    // A destroyed target and no target both read null; hasTarget_ tells them apart.
    return !hasTarget_ || target_;
}

float Tween::valueProgress(long long loop, double along) const {
    // Yoyo at 0.25 of loop 1 evaluates the ease at 0.75.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return evaluate(ease_, static_cast<float>(backwards ? 1 - along : along));
}

void Tween::applyFinal() {
    if (!begun_) {
        begun_ = true;
        begin();
    }
    long long last = loops_ - 1;
    // An endless tween ends on its current loop: 2.5 s into loops of 1 s gives loop 2.
    if (loops_ == infiniteLoops) last = duration_ > 0 ? static_cast<long long>(elapsed_ / duration_) : 0;
    apply(valueProgress(last, 1.0));
}

bool Tween::advance(const Time& time) {
    if (state_ != State::Playing) return false;
    if (!targetAlive()) {
        state_ = State::Killed;
        return false;
    }
    if (time.frameCount == createdFrame_) return false;
    double step = timeMode_ == TimeMode::Real ? time.unscaledDeltaTime : time.deltaTime;
    // With a delay of 0.25 s and frames of 0.1 s, the third frame passes on a step of 0.05 s.
    if (waited_ < delay_) {
        waited_ += step;
        if (waited_ + timeEpsilon < delay_) return false;
        // The part of this frame after the delay already counts towards the value.
        step = std::max(0.0, waited_ - delay_);
        waited_ = delay_;
    }
    if (!begun_) {
        begun_ = true;
        begin();
    }
    elapsed_ += step;
    const bool finite = loops_ != infiniteLoops;
    // A zero duration completes here even with infinite loops, which also keeps it from the
    // division below.
    if (duration_ <= 0 || (finite && elapsed_ + timeEpsilon >= double(duration_) * loops_)) {
        applyFinal();
        state_ = State::Completed;
        return true;
    }
    const double loops = elapsed_ / duration_;
    const double loop = std::floor(loops);
    apply(valueProgress(static_cast<long long>(loop), loops - loop));
    return false;
}

}  // namespace engine
