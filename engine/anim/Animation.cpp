/*
 * Plays one clip at a time: a start records the object's pose and rewinds the playhead, and each
 * update advances the playhead, fires the events in the span it passed, then poses the object
 * through the clip's track. Starts and stops change a shared count, by which an update notices
 * that one of its own events took over the playback. The registration at the end also checks the
 * clips set in scene data.
 */
#include "engine/anim/Animation.h"

#include <set>

#include "engine/anim/AnimationTime.h"
#include "engine/anim/IndexOfName.h"
#include "engine/core/Action.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// currentClip returns a reference, so the answer for "none yet" has to outlive the call.
const std::string noClip;
}  // namespace

void Animation::play() {
    if (clips.empty()) return log().error(describe() + ": has no clips to play");
    play(defaultClip.empty() ? clips.front().name : defaultClip);
}

void Animation::play(const std::string& clip) {
    const int index = indexOfName(clips, clip);
    if (index < 0) return log().error(describe() + ": has no clip \"" + clip + "\"");
    startClip(std::size_t(index));
}

void Animation::startClip(std::size_t clip) {
    ++generation_.get();
    playing_ = last_.get() = int(clip);
    // Taken anew on every start: a clip started halfway through another begins from wherever the
    // object then is.
    entry_ = poseOf(transform());
    playhead_->restart();
}

void Animation::stop() {
    ++generation_.get();
    // last_ and the playhead stay as they are, so currentClip and clipTime still tell which clip
    // was stopped and where.
    playing_ = -1;
}

bool Animation::isPlaying(const std::string& clip) const {
    return isPlaying() && currentClip() == clip;
}

const std::string& Animation::currentClip() const {
    return last_.get() >= 0 ? clips[std::size_t(last_.get())].name : noClip;
}

void Animation::onEnable() {
    if (playAutomatically && !clips.empty()) play();
}

bool Animation::fireEvents(const AnimationClip& clip, const Playhead::Span& span) {
    const int generation = generation_.get();
    for (const AnimationEvent* event : eventsWithin(span, clip.events)) {
        std::string why;
        if (!callOperation(gameObject(), event->operation, event->argumentFor(gameObject()), &why))
            log().error(describe() + ": event \"" + event->operation + "\" of clip \"" + clip.name +
                        "\": " + why);
        // Restarting the same clip leaves playing_ at the same index, so only the count shows it.
        // The remaining events belong to the old pass and are dropped.
        if (generation != generation_.get() || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animation::update() {
    if (playing_.get() < 0) return;
    // The clip is copied: an event may change this component's clips while it runs.
    const AnimationClip clip = clips[std::size_t(playing_.get())];
    const int generation = generation_.get();
    const bool ended =
        playhead_->advance(animationDeltaTime(time(), unscaledTime) * speed, clip.length, clip.loop,
                           [&](const Playhead::Span& span) { return fireEvents(clip, span); });
    // Once an event has started or stopped a clip, the playhead and entry pose may no longer be
    // those of the copied clip; going on could apply the wrong track or clear the new playing_.
    if (generation != generation_.get()) return;
    clip.track.apply(transform(), entry_.get(), clipTime());
    if (ended) playing_ = -1;
}

TRACKSIDE_COMPONENT(Animation) {
    t.field("Clips", &Animation::clips);
    t.field("DefaultClip", &Animation::defaultClip);
    t.field("PlayAutomatically", &Animation::playAutomatically);
    t.field("UnscaledTime", &Animation::unscaledTime);
    t.field("Speed", &Animation::speed);
    t.op("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::play));
    t.op("PlayDefault", static_cast<void (Animation::*)()>(&Animation::play));
    t.op("Stop", &Animation::stop);
    t.rule([](const Animation& a, RuleReport& r) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < a.clips.size(); ++i) {
            const AnimationClip& c = a.clips[i];
            const std::string at = "Clips[" + std::to_string(i) + "]";
            if (c.name.empty())
                r.fail(at + ".name", "must not be empty");
            else if (!names.insert(c.name).second)
                r.fail(at + ".name", "\"" + c.name + "\" is named twice");
            if (c.length < 0) r.fail(at + ".length", "must not be below 0");
            if (const int k = c.track.unorderedKey(); k >= 0)
                r.fail(at + ".track.keys[" + std::to_string(k) + "]", "keys must be in time order");
            for (std::size_t e = 0; e < c.events.size(); ++e) {
                const AnimationEvent& event = c.events[e];
                const std::string eventAt = at + ".events[" + std::to_string(e) + "]";
                if (event.operation.empty()) r.fail(eventAt + ".operation", "must not be empty");
                // Both ends count: with a length of 1, times 0 and 1 pass and 1.2 fails.
                if (event.time < 0 || event.time > c.length)
                    r.fail(eventAt + ".time", "must lie within the clip (0 to its length)");
            }
        }
        if (!a.defaultClip.empty() && indexOfName(a.clips, a.defaultClip) < 0)
            r.fail("DefaultClip", "names no clip: \"" + a.defaultClip + "\"");
    });
}

}  // namespace engine
