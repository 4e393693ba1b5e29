#pragma once
// The legacy animation component: named clips played one at a time. Each clip may move its object
// and fires its events as the play time passes them, once per pass, earliest first; an event calls
// an operation on this object. Runs in update on scaled time (`unscaledTime`: real time, for menus
// that animate during a pause). Disabling the component holds the clip where it is; enabling it
// again with `playAutomatically` plays the default clip from its start.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Playhead.h"
#include "engine/anim/TransformKey.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace engine {

class Animation final : public Component {
public:
    std::vector<AnimationClip> clips;
    // Empty: the first clip.
    std::string defaultClip;
    bool playAutomatically = true;
    bool unscaledTime = false;
    float speed = 1;

    // The default clip, from its start.
    void play();
    // The named clip, from its start; an unknown name logs an error and changes nothing.
    void play(const std::string& clip);
    // Stops where it is; events do not fire on stop.
    void stop();
    bool isPlaying() const { return playing_.get() >= 0; }
    bool isPlaying(const std::string& clip) const;
    // The clip playing or last played; empty before any.
    const std::string& currentClip() const;
    float clipTime() const { return float(playhead_->time()); }

    void onEnable() override;
    void update() override;

private:
    void startClip(std::size_t clip);
    // False when an event stopped, restarted or disabled the animation.
    bool fireEvents(const AnimationClip& clip, const Playhead::Span& span);

    // Counts starts and stops, so an event that restarts or stops the clip ends the pass it fired in.
    Transient<int> generation_;
    Transient<int, -1> playing_;
    Transient<int, -1> last_;
    Transient<Playhead> playhead_;
    Transient<TransformKey> entry_;
};

}  // namespace engine
