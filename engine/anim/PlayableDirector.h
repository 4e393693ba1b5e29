#pragma once
// A timeline player (cut scenes): a play time running from 0 to `duration` that fires its events as it
// passes them, once per pass, earliest first (events at the same time in list order). It runs in
// update on scaled time, or real time with `unscaledTime`.
//
// play() starts from 0 (or goes on from a pause); pause() holds the time; resume() goes on from a
// pause; stop() goes back to 0 without firing events. Reaching the end stops it too, unless it
// loops. The stopped listeners run each time it stops, whichever way.

#include <functional>
#include <vector>

#include "engine/anim/Playhead.h"
#include "engine/anim/TimelineEvent.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Transient.h"

namespace engine {

enum class DirectorState { Stopped, Playing, Paused };

class PlayableDirector final : public Component {
public:
    float duration = 1;
    bool playOnAwake = true;
    bool loop = false;
    bool unscaledTime = false;
    std::vector<TimelineEvent> events;

    void play();
    void pause();
    void resume();
    void stop();
    DirectorState state() const { return state_.get(); }
    bool isPlaying() const { return state_.get() == DirectorState::Playing; }
    // Seconds into the timeline.
    float currentTime() const { return float(playhead_->time()); }

    void addStoppedListener(std::function<void()> listener) { stopped_.add(std::move(listener)); }
    void removeStoppedListeners() { stopped_.clear(); }

    void awake() override;
    void update() override;

private:
    // False when an event stopped or restarted the timeline.
    bool fireEvents(const std::vector<TimelineEvent>& snapshot, const Playhead::Span& span);

    Transient<DirectorState, DirectorState::Stopped> state_;
    // Counts starts and stops, so an event that restarts or stops the timeline ends the pass it fired in.
    Transient<int> generation_;
    Transient<Playhead> playhead_;
    ListenerList<> stopped_;
};

EnumTable enumTable(DirectorState);

}  // namespace engine
