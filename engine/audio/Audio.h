#pragma once
// The audio service: the clip library, the one master volume, and the output the sources' voices
// play through. Sources keep their own play state, so every backend tracks it alike.
//
// Audio runs in real time: a sound keeps playing while the time scale is 0 (pause panels stop
// their sounds by deactivating them, which stops their sources).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Clips.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class World;

enum class AudioBackend {
    // No device: state only (headless runs, tests).
    Silent,
    // SDL2_mixer, opened when the first sound plays; falls back to Silent if it cannot be opened.
    Mixer,
};

class Audio final : public System {
public:
    // Installs itself into the world as a system and a service. Clips come from clipFolder/<name>.wav
    // where such a file exists, else from the built-in sounds.
    static Audio& install(World& world, AudioBackend kind, std::filesystem::path clipFolder = {});
    // A null output is the silent backend.
    Audio(World& world, std::unique_ptr<AudioOutput> output, std::filesystem::path clipFolder);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio() override;

    // ---- Master volume: 0 (silent) .. 1, shared by every sound and kept across scenes ----
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // Mixer until the device has failed to open, Silent from then on.
    // The window lost (true) or regained (false) focus: the device holds, every source keeps its state.
    void setDevicePaused(bool paused);
    AudioBackend backend() const { return output_ ? AudioBackend::Mixer : AudioBackend::Silent; }
    Clips& clips() { return clips_; }
    // Null (logged once per name) when there is nothing by that name.
    std::shared_ptr<const AudioClip> clip(const std::string& name);

    // ---- Voices: how AudioSource makes itself heard ----
    // 0 when nothing will be heard (silent backend). The voice's gain, pitch, loop and pause
    // follow the source every frame; a one-shot never loops.
    VoiceId startVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot);
    void stopVoice(VoiceId id);

    // After all of the frame's updates: voices take up their sources' volume, pitch and pause.
    void afterLateUpdate() override;

private:
    struct Voice {
        VoiceId id;
        Ref<const AudioSource> source;
        bool oneShot;
    };
    bool outputReady();
    static VoiceSettings settingsOf(const AudioSource& source, bool oneShot);

    World& world_;
    std::unique_ptr<AudioOutput> output_;
    bool opened_ = false;
    Clips clips_;
    float masterVolume_ = 1;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
