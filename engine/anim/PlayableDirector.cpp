/*
 * Runs a timeline as a small state machine driven by update(). The playhead reports each span of
 * time it passes to fireEvents(), which performs the events inside it, and reaching the end goes
 * through stop(), which calls the stopped listeners. An event may itself start or stop the
 * timeline, so a generation count tells the running pass that it has been overtaken.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/AnimationTime.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace engine {

EnumTable enumTable(DirectorState) {
    static const EnumEntry table[] = {{"Stopped", DirectorState::Stopped},
                                      {"Playing", DirectorState::Playing},
                                      {"Paused", DirectorState::Paused}};
    return table;
}

void PlayableDirector::play() {
    if (state_.get() == DirectorState::Paused) return resume();
    if (state_.get() == DirectorState::Playing) return;
    ++generation_.get();
    playhead_->restart();
    state_ = DirectorState::Playing;
}

void PlayableDirector::pause() {
    // A stopped timeline must not become Paused, or the next play() would resume instead of
    // starting a new generation.
    if (state_.get() == DirectorState::Playing) state_ = DirectorState::Paused;
}

void PlayableDirector::resume() {
    if (state_.get() == DirectorState::Paused) state_ = DirectorState::Playing;
}

void PlayableDirector::stop() {
    if (state_.get() == DirectorState::Stopped) return;
    ++generation_.get();
    state_ = DirectorState::Stopped;
    playhead_->restart();
    // Called last, so a listener that calls play() finds the director stopped and its new start is
    // not overwritten.
    stopped_.call();
}

void PlayableDirector::awake() {
    if (playOnAwake) play();
}

bool PlayableDirector::fireEvents(const std::vector<TimelineEvent>& snapshot, const Playhead::Span& span) {
    const int generation = generation_.get();
    // The pointers refer into the snapshot, which update() keeps alive for the whole advance.
    for (const TimelineEvent* event : eventsWithin(span, snapshot)) {
        std::string why;
        if (!perform(event->action, &why))
            log().error(describe() + ": event at " + std::to_string(event->time) + " s: " + why);
        // If an event's stop reaches a listener that calls play(), the state is Playing again;
        // only the count, now two higher, shows the change.
        if (generation != generation_.get() || state_.get() != DirectorState::Playing) return false;
    }
    return true;
}

void PlayableDirector::update() {
    if (state_.get() != DirectorState::Playing) return;
    // Copied: an event may change the list while it is walked.
    const std::vector<TimelineEvent> snapshot = events;
    const int generation = generation_.get();
    const bool ended =
        playhead_->advance(animationDeltaTime(time(), unscaledTime), duration, loop,
                           [&](const Playhead::Span& span) { return fireEvents(snapshot, span); });
    if (ended && generation == generation_.get() && state_.get() == DirectorState::Playing) stop();
}

TRACKSIDE_COMPONENT(PlayableDirector) {
    t.field("Duration", &PlayableDirector::duration);
    t.field("PlayOnAwake", &PlayableDirector::playOnAwake);
    t.field("Loop", &PlayableDirector::loop);
    t.field("UnscaledTime", &PlayableDirector::unscaledTime);
    t.field("Events", &PlayableDirector::events);
    t.op("Play", &PlayableDirector::play);
    t.op("Pause", &PlayableDirector::pause);
    t.op("Resume", &PlayableDirector::resume);
    t.op("Stop", &PlayableDirector::stop);
    t.rule([](const PlayableDirector& d, RuleReport& r) {
        if (d.duration < 0) r.fail("Duration", "must not be below 0");
        // Both ends are allowed because the spans include them: 0 right after a restart, and
        // Duration at the end of a pass.
        for (std::size_t i = 0; i < d.events.size(); ++i)
            if (d.events[i].time < 0 || d.events[i].time > d.duration)
                r.fail("Events[" + std::to_string(i) + "].time",
                       "must lie within the timeline (0 to Duration)");
    });
}

}  // namespace engine
