#pragma once
// Mixes playing voices into a device buffer: each voice resampled to its rate, scaled by its gain,
// the sum scaled by the master volume. Not thread-safe: the output that owns it locks around it.

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class VoiceMixer {
public:
    void start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void update(VoiceId id, const VoiceSettings& settings);
    void stop(VoiceId id);
    void setMasterVolume(float volume) { master_ = volume; }

    // Fills `frames` frames of `channels` interleaved 16-bit samples at `deviceRate` Hz, every
    // channel alike. Voices that reach the end of a clip without looping are dropped.
    void mix(std::int16_t* out, int frames, int channels, int deviceRate);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        // In clip samples, fractional between two samples.
        double position = 0;
    };
    // Adds the voice into the scratch buffer; false once it has ended.
    bool render(Voice& voice, int frames, int deviceRate);
    Voice* find(VoiceId id);

    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    float master_ = 1;
};

}  // namespace engine
