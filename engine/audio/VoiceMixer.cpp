/*
 * Keeps a list of playing voices and sums them into one float buffer, which is then scaled,
 * clamped and written as 16-bit samples. Calls from outside address a voice by its id, and mixing
 * moves each voice along its clip and drops those that have ended.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceMixer::start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // Keeps at most one voice per id, which find() relies on. A null or empty clip still ends the
    // old voice, and render() never sees a clip without samples.
    stop(id);
    if (clip && !clip->samples.empty()) voices_.push_back({id, std::move(clip), settings, 0});
}

void VoiceMixer::update(VoiceId id, const VoiceSettings& settings) {
    if (Voice* v = find(id)) v->settings = settings;
}

void VoiceMixer::stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

bool VoiceMixer::render(Voice& voice, int frames, int deviceRate) {
    const VoiceSettings& s = voice.settings;
    // A paused voice, or one at pitch 0, holds its place in silence.
    if (s.paused || s.rate <= 0) return true;
    const auto& samples = voice.clip->samples;
    const double count = double(samples.size());
    // A 22050 Hz clip at rate 1 on a 44100 Hz device moves 0.5 samples per frame; at rate 2 it
    // moves 1.
    const double step = double(s.rate) * voice.clip->sampleRate / deviceRate;
    const float gain = s.gain / 32768.0f;
    for (int f = 0; f < frames; ++f) {
        if (voice.position >= count) {
            if (!s.loop) return false;
            // Keeps the overshoot so the loop stays in time: with 100 samples, position 100.5
            // becomes 0.5.
            voice.position = std::fmod(voice.position, count);
        }
        const auto i = static_cast<std::size_t>(voice.position);
        const float frac = float(voice.position - double(i));
        // The sample after the last one is the first again when looping, else silence.
        const float next = i + 1 < samples.size() ? samples[i + 1] : (s.loop ? samples[0] : 0);
        // A straight line between neighbours: samples 100 and 200 at frac 0.25 give 125 before the
        // gain.
        scratch_[f] += (samples[i] + (next - samples[i]) * frac) * gain;
        voice.position += step;
    }
    return s.loop || voice.position < count;
}

void VoiceMixer::mix(std::int16_t* out, int frames, int channels, int deviceRate) {
    scratch_.assign(std::size_t(frames), 0.0f);
    std::erase_if(voices_, [&](Voice& v) { return !render(v, frames, deviceRate); });
    for (int f = 0; f < frames; ++f) {
        // Clamped after the sum, as several loud voices together can exceed the 16-bit range.
        const float v = std::clamp(scratch_[f] * master_, -1.0f, 1.0f);
        const auto sample = static_cast<std::int16_t>(std::lround(v * 32767));
        for (int c = 0; c < channels; ++c) out[f * channels + c] = sample;
    }
}

}  // namespace engine
