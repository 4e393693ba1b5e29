/*
 * Keeps time for one main clip and its overlapping one-shots by counting positions itself rather
 * than asking the output. Starting a sound finds its clip and requests a voice if there is an
 * Audio service; update() then advances the positions and ends the sounds that have run out.
 * Enabling can start the clip, and disabling calls stop().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Clips.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"

namespace engine {

TRACKSIDE_COMPONENT(AudioSource) {
    t.field("clip", &AudioSource::clip);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("mute", &AudioSource::mute);
    t.op("Play", &AudioSource::play);
    t.op("Stop", &AudioSource::stop);
    t.op("Pause", &AudioSource::pause);
    t.op("UnPause", &AudioSource::unPause);
    t.op("PlayOneShot", &AudioSource::playOneShot);
    t.rule([](const AudioSource& s, RuleReport& r) {
        // Negated range checks make NaN fail too.
        if (!(s.volume >= 0 && s.volume <= 1)) r.fail("volume", "must be between 0 and 1");
        if (!(s.pitch >= -3 && s.pitch <= 3)) r.fail("pitch", "must be between -3 and 3");
    });
}

float AudioSource::playbackRate() const {
    // Pitch -2 gives 2, 5 gives 3, and NaN gives 0, which leaves positions standing still.
    return std::isnan(pitch) ? 0.0f : std::min(std::fabs(pitch), 3.0f);
}

std::optional<AudioSource::Sound> AudioSource::startSound(const std::string& name, bool oneShot) {
    if (name.empty()) return std::nullopt;
    Audio* audio = world().service<Audio>();
    // Without the service, a built-in clip still supplies a length to count against.
    auto found = audio ? audio->clip(name) : Clips::builtIn().get(name, log());
    if (!found) return std::nullopt;
    Sound sound{found, 0, 0};
    if (audio) sound.voice = audio->startVoice(*this, found, oneShot);
    return sound;
}

void AudioSource::endSound(Sound& sound) {
    if (Audio* audio = world().service<Audio>()) audio->stopVoice(sound.voice);
    sound.voice = 0;
}

void AudioSource::play() {
    if (!gameObject().isLive()) return;
    // The voice must end before reset() drops its id, or Audio would keep refreshing it.
    if (playback_->main) endSound(*playback_->main);
    playback_->main.reset();
    playback_->paused = false;
    // An empty or unknown name leaves no main sound, though the previous one has already ended.
    playback_->main = startSound(clip, false);
}

void AudioSource::stop() {
    if (!gameObject().isLive()) return;
    if (playback_->main) endSound(*playback_->main);
    for (Sound& s : playback_->oneShots) endSound(s);
    playback_->main.reset();
    playback_->oneShots.clear();
    playback_->paused = false;
}

void AudioSource::pause() {
    // Setting the flag on an idle source would hold a later one-shot, since playOneShot() does not
    // clear it.
    if (isPlaying()) playback_->paused = true;
}

void AudioSource::unPause() {
    playback_->paused = false;
}

void AudioSource::playOneShot(std::string clipName) {
    if (!gameObject().isLive()) return;
    if (auto sound = startSound(clipName, true)) playback_->oneShots.push_back(std::move(*sound));
}

bool AudioSource::isPlaying() const {
    return !playback_->paused && (playback_->main || !playback_->oneShots.empty());
}

double AudioSource::playbackTime() const {
    return playback_->main ? playback_->main->position : 0.0;
}

void AudioSource::awake() {
    if (clip.empty()) return;
    Audio* audio = world().service<Audio>();
    (audio ? audio->clips() : Clips::builtIn()).prepare(clip);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::update() {
    if (playback_->paused) return;
    const double step = double(time().unscaledDeltaTime) * playbackRate();
    if (auto& main = playback_->main) {
        const double length = main->clip->duration();
        main->position += step;
        if (main->position >= length) {
            // A looping 2 s clip at 1.9 with a step of 0.25 goes on at 0.15. A clip of length 0
            // ends even when looping, which keeps fmod from dividing by zero.
            if (loop && length > 0) {
                main->position = std::fmod(main->position, length);
            } else {
                endSound(*main);
                main.reset();
            }
        }
    }
    // One-shots ignore `loop`: each advances once here and is removed when it reaches its length.
    std::erase_if(playback_->oneShots, [&](Sound& s) {
        s.position += step;
        if (s.position < s.clip->duration()) return false;
        endSound(s);
        return true;
    });
}

}  // namespace engine
