/*
 * Keeps a list of voices, each tying an id to the source that started it, and mirrors those
 * sources into an output that may be absent. The first startVoice opens the device; if that fails
 * the output is dropped for good and later voice calls do nothing. Each frame afterLateUpdate
 * hands the sources' current settings to their voices and stops those whose source is gone.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/World.h"

namespace engine {

Audio& Audio::install(World& world, AudioBackend kind, std::filesystem::path clipFolder) {
    std::unique_ptr<AudioOutput> output;
    if (kind == AudioBackend::Mixer) output = std::make_unique<MixerOutput>();
    auto& audio = world.own(std::make_unique<Audio>(world, std::move(output), std::move(clipFolder)));
    world.addSystem(audio, SystemOrder::Audio);
    return audio;
}

Audio::Audio(World& world, std::unique_ptr<AudioOutput> output, std::filesystem::path clipFolder)
    : world_(world), output_(std::move(output)), clips_(std::move(clipFolder)) {
    // Once per process, before any scene: no frame ever waits for a built-in sound to be made.
    for (const auto& name : synthesizedClipNames()) synthesizeClip(name);
}

Audio::~Audio() = default;

void Audio::setDevicePaused(bool paused) {
    if (opened_ && output_) output_->setDevicePaused(paused);
}

void Audio::setMasterVolume(float volume) {
    // NaN is tested first because std::clamp would pass it through; 1.5 becomes 1.
    masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    // opened_ implies a non-null output_, since only a failed open resets it.
    if (opened_) output_->setMasterVolume(masterVolume_);
}

std::shared_ptr<const AudioClip> Audio::clip(const std::string& name) {
    return clips_.get(name, world_.log());
}

bool Audio::outputReady() {
    if (!output_) return false;
    if (opened_) return true;
    std::string why;
    if (output_->open(why)) {
        opened_ = true;
        // Hands over a volume set before the device was open.
        output_->setMasterVolume(masterVolume_);
        return true;
    }
    // Once, and the game goes on without sound.
    world_.log().warning("audio: no sound device (" + why + "); playing silently");
    // With no output, the next call returns at the top, so opening is not retried.
    output_.reset();
    return false;
}

VoiceSettings Audio::settingsOf(const AudioSource& source, bool oneShot) {
    VoiceSettings s;
    // Mute only zeroes the gain; the voice itself goes on.
    s.gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    s.rate = source.playbackRate();
    s.loop = !oneShot && source.loop;
    s.paused = source.isPaused();
    return s;
}

VoiceId Audio::startVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot) {
    if (!outputReady()) return 0;
    // Ids count up from 1, leaving 0 to mean no voice.
    const VoiceId id = nextVoice_++;
    voices_.push_back({id, Ref<const AudioSource>(&source), oneShot});
    output_->start(id, std::move(clip), settingsOf(source, oneShot));
    return id;
}

void Audio::stopVoice(VoiceId id) {
    if (id == 0 || !output_) return;
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
    output_->stop(id);
}

void Audio::afterLateUpdate() {
    if (!output_) return;
    // The predicate runs exactly once per voice, so one pass can both refresh and remove.
    std::erase_if(voices_, [&](const Voice& v) {
        const AudioSource* source = v.source.get();
        if (!source)
            output_->stop(v.id);  // its object is gone
        else
            output_->update(v.id, settingsOf(*source, v.oneShot));
        return source == nullptr;
    });
}

}  // namespace engine
