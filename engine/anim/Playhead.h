#pragma once
// The running time of a clip, timeline or effect. advance() moves it on, wraps or ends it, and
// reports each stretch of time it passed over, so an event at time e fires once per pass.

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

class Playhead {
public:
    // A stretch of time passed over: (from, to], or [from, to] right after a start or a wrap.
    struct Span {
        double from, to;
        bool fromIncluded;
        bool contains(double t) const { return (fromIncluded ? t >= from : t > from) && t <= to; }
    };
    // Return false from it to abandon the advance (the listener restarted or stopped the playhead).
    using Listener = std::function<bool(const Span&)>;

    // Starts again at `at`; an event exactly at `at` fires on the next advance.
    void restart(double at = 0);
    double time() const { return time_; }
    // Reached the end without looping (the time then stays at the end).
    bool ended() const { return ended_; }

    // Moves on by dt (nothing for dt <= 0) through a clip of `duration` s, wrapping when it loops.
    // Returns true when this advance reached the end; a loop never ends (unless it has no length).
    bool advance(double dt, double duration, bool loop, const Listener& listener = {});

private:
    double time_ = 0;
    bool fresh_ = true;
    bool ended_ = false;
};

// The events of `events` (anything with a `time`) that lie in the span, earliest first.
template <class Event>
std::vector<const Event*> eventsWithin(const Playhead::Span& span, const std::vector<Event>& events) {
    std::vector<const Event*> hits;
    for (const Event& e : events)
        if (span.contains(e.time)) hits.push_back(&e);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Event* a, const Event* b) { return a->time < b->time; });
    return hits;
}

}  // namespace engine
