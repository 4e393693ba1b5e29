/*
 * Moves a play time forward and reports each stretch to the listener before storing the time it
 * leads to, so a listener that restarts the playhead and returns false keeps its new time.
 */
#include "engine/anim/Playhead.h"

#include <cmath>

namespace engine {

namespace {
// Past this many wraps in one advance (a tiny looping clip) the skipped passes fire no events.
constexpr int kMaxWrapsPerAdvance = 1000;
}  // namespace

void Playhead::restart(double at) {
    time_ = at;
    fresh_ = true;
    ended_ = false;
}

bool Playhead::advance(double dt, double duration, bool loop, const Listener& listener) {
    // The negated test refuses a NaN step as well.
    if (ended_ || !(dt > 0)) return false;
    const auto tell = [&](double from, double to) { return !listener || listener(Span{from, to, fresh_}); };
    double target = time_ + dt;
    if (loop && duration > 0) {
        for (int wraps = 0; target >= duration; ++wraps) {
            if (wraps == kMaxWrapsPerAdvance) {
                target = std::fmod(target, duration);
                break;
            }
            if (!tell(time_, duration)) return false;
            // Duration 1, time 0.75 and dt 1.5 give target 2.25, reported as 0.75 to 1, 0 to 1,
            // then 0 to 0.25.
            target -= duration;
            time_ = 0;
            fresh_ = true;
        }
        if (!tell(time_, target)) return false;
        time_ = target;
        fresh_ = false;
        return false;
    }
    const double end = std::max(0.0, duration);
    const double to = std::min(target, end);
    if (!tell(time_, to)) return false;
    time_ = to;
    fresh_ = false;
    ended_ = target >= end;
    return ended_;
}

}  // namespace engine
