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
    stopped_.call();
}

void PlayableDirector::awake() {
    if (PlayOnAwake) play();
}

bool PlayableDirector::fireEvents(const std::vector<TimelineEvent>& events, const Playhead::Span& span) {
    const int generation = generation_.get();
    for (const TimelineEvent* event : eventsWithin(span, events)) {
        std::string why;
        if (!perform(event->action, &why))
            log().error(describe() + ": event at " + std::to_string(event->time) + " s: " + why);
        if (generation != generation_.get() || state_.get() != DirectorState::Playing) return false;
    }
    return true;
}

void PlayableDirector::update() {
    if (state_.get() != DirectorState::Playing) return;
    // Copied: an event may change the list while it is walked.
    const std::vector<TimelineEvent> events = Events;
    const int generation = generation_.get();
    const bool ended =
        playhead_->advance(animationDeltaTime(time(), UnscaledTime), Duration, Loop,
                           [&](const Playhead::Span& span) { return fireEvents(events, span); });
    if (ended && generation == generation_.get() && state_.get() == DirectorState::Playing) stop();
}

TRACKSIDE_COMPONENT(PlayableDirector) {
    t.field("Duration", &PlayableDirector::Duration);
    t.field("PlayOnAwake", &PlayableDirector::PlayOnAwake);
    t.field("Loop", &PlayableDirector::Loop);
    t.field("UnscaledTime", &PlayableDirector::UnscaledTime);
    t.field("Events", &PlayableDirector::Events);
    t.op("Play", &PlayableDirector::play);
    t.op("Pause", &PlayableDirector::pause);
    t.op("Resume", &PlayableDirector::resume);
    t.op("Stop", &PlayableDirector::stop);
    t.rule([](const PlayableDirector& d, RuleReport& r) {
        if (d.Duration < 0) r.fail("Duration", "must not be below 0");
        for (std::size_t i = 0; i < d.Events.size(); ++i)
            if (d.Events[i].time < 0 || d.Events[i].time > d.Duration)
                r.fail("Events[" + std::to_string(i) + "].time",
                       "must lie within the timeline (0 to Duration)");
    });
}

}  // namespace engine
