/*
 * Loads a WAV file through SDL and converts it to 16-bit mono, leaving the sample rate alone. The
 * samples go from SDL's buffer to a work buffer, are converted there if needed, and are then
 * copied into the clip.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {

std::optional<AudioClip> loadWavFile(const std::filesystem::path& file, const std::string& clipName,
                                     std::string& error) {
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &data, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioCVT cvt;
    // Zero means no conversion is needed, so only a negative result is a failure.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 1,
                          wavFormat.freq) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // The converter works in place and may need more room than the input.
    std::vector<Uint8> buffer(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    // Freed right after the copy, so the later returns have nothing to release.
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Conversion changes the length: 4000 bytes of 16-bit stereo become 2000 bytes, which is 1000
    // mono samples.
    const std::size_t bytes = cvt.needed ? std::size_t(cvt.len_cvt) : length;
    AudioClip clip;
    clip.name = clipName;
    clip.sampleRate = wavFormat.freq;
    clip.samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace engine
