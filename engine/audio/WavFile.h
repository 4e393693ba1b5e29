#pragma once
// Reads a WAV file from content into a clip.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Any PCM or float WAV SDL reads, turned into 16-bit mono at the file's own rate.
// On failure returns nothing and says why in `error`.
std::optional<AudioClip> loadWavFile(const std::filesystem::path& file, const std::string& clipName,
                                     std::string& error);

}  // namespace engine
