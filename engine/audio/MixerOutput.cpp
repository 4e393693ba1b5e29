/*
 * Opens an SDL_mixer device and fills its stream from the voice mixer through the music hook.
 * Calls from the game and the audio callback meet at one mutex, which guards the voices, the
 * master volume and the paused flag. Voices started before open() succeeds wait in the mixer at
 * their first sample.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

MixerOutput::~MixerOutput() {
    // A failed open() has already undone its own SDL steps, so nothing is left to close.
    if (!open_) return;
    // Unhooked before the members go away, since the callback uses this object.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may have settled on other values than those asked for, and fill() works with the
    // real ones.
    Mix_QuerySpec(&rate_, &format, &channels_);
    if (format != AUDIO_S16SYS || rate_ <= 0 || channels_ <= 0) {
        why = "the device does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    // Hooked last: from here on the audio thread may call fill(), which divides by channels_ and
    // passes on rate_.
    Mix_HookMusic(&MixerOutput::fill, this);
    return true;
}

void MixerOutput::fill(void* self, unsigned char* stream, int bytes) {
    auto& output = *static_cast<MixerOutput*>(self);
    const std::lock_guard lock(output.mutex_);
    // The length comes in bytes: 4096 bytes of 16-bit stereo are 4096 / 2 / 2 = 1024 frames.
    const int frames = bytes / int(sizeof(std::int16_t)) / output.channels_;
    // Held: silence, and the voices do not advance.
    if (output.devicePaused_) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    output.mixer_.mix(reinterpret_cast<std::int16_t*>(stream), frames, output.channels_, output.rate_);
}

void MixerOutput::start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    mixer_.start(id, std::move(clip), settings);
}

void MixerOutput::update(VoiceId id, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    mixer_.update(id, settings);
}

void MixerOutput::stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    mixer_.stop(id);
}

void MixerOutput::setMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    mixer_.setMasterVolume(volume);
}

void MixerOutput::setDevicePaused(bool paused) {
    const std::lock_guard lock(mutex_);
    devicePaused_ = paused;
}

}  // namespace engine
