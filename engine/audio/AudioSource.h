#pragma once
// A sound emitter on an object: plays its clip (by name), plus any number of one-shots on top.
//
// Play state advances in real time by the pitch (see Audio.h): a clip of d seconds at pitch p stops
// playing d / |p| s after it started, whatever the time scale. Deactivating the object stops the
// source; activating it plays the clip again when playOnAwake is set.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace engine {

class AudioSource final : public Component {
public:
    // ---- Scene data ----
    std::string clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1;  // 0..1
    // Speed and pitch together; reversed playback is not supported, so a negative pitch plays
    // forward at the same rate. Capped at 3.
    float pitch = 1;
    bool mute = false;

    // ---- Operations ----
    // Starts `clip` from the beginning (again, if it was playing) and ends a pause.
    void play();
    // Ends the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void pause();
    void unPause();
    // Plays a clip once over whatever else plays, without touching `clip`.
    void playOneShot(std::string clipName);

    // The clip or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const;
    bool isPaused() const { return playback_->paused; }
    // Seconds into the clip (not counting one-shots); 0 when it is not playing.
    double playbackTime() const;
    float playbackRate() const;

    // Readies the clip while the scene loads, so its first play costs a frame nothing.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        VoiceId voice = 0;
    };
    struct Playback {
        std::optional<Sound> main;
        std::vector<Sound> oneShots;
        bool paused = false;
    };
    std::optional<Sound> startSound(const std::string& name, bool oneShot);
    void endSound(Sound& sound);

    // A copied source (a template's instance) starts silent.
    Transient<Playback> playback_;
};

}  // namespace engine
