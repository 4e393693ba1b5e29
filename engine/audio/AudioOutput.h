#pragma once
// Where voices are heard. The sources keep the truth about what plays; an output only renders
// it, so a missing device changes nothing but the sound.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

// How one voice sounds right now; the Audio service refreshes it every frame.
struct VoiceSettings {
    float gain = 1;
    // Playback speed: 1 is the clip's own pitch.
    float rate = 1;
    bool loop = false;
    bool paused = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Called once, before the first voice; false (saying why) when there is no device.
    virtual bool open(std::string& why) = 0;
    virtual void start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void update(VoiceId id, const VoiceSettings& settings) = 0;
    virtual void stop(VoiceId id) = 0;
    virtual void setMasterVolume(float volume) = 0;
    // Holds the whole device (the window lost focus) without touching any voice's state.
    virtual void setDevicePaused(bool) {}
};

}  // namespace engine
