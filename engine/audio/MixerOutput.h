#pragma once
// The window's audio output: an SDL2_mixer device fed by our own voice mixer, which does what
// SDL_mixer's channels cannot (a pitch that changes while a sound plays).

#include <mutex>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() = default;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    bool open(std::string& why) override;
    void start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void update(VoiceId id, const VoiceSettings& settings) override;
    void stop(VoiceId id) override;
    void setMasterVolume(float volume) override;
    void setDevicePaused(bool paused) override;

private:
    // Runs on SDL's audio thread.
    static void fill(void* self, unsigned char* stream, int bytes);

    std::mutex mutex_;
    VoiceMixer mixer_;
    bool open_ = false;
    int rate_ = 0;
    int channels_ = 0;
    bool devicePaused_ = false;
};

}  // namespace engine
