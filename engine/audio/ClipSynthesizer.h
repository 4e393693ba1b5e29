#pragma once
// The built-in sounds, made from a few sine waves, so the game is never silent for lack of files.
// The same name always gives the same samples, made once per process and shared.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// "horn" and "music" loop without a seam; "brake", "click" and "coin" are one-shots.
const std::vector<std::string>& synthesizedClipNames();
// Null for a name with no built-in sound.
std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name);

}  // namespace engine
