/*
 * Finds audio clips by name and keeps them for later calls. A lookup tries the cache, then a WAV
 * file below the folder, then the synthesizer, and stores the result under the name even when it
 * is null. Clips added from code go into the same cache, so they win over both a file and a
 * built-in sound.
 */
#include "engine/audio/Clips.h"

#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Clip names come from scene data: keep them inside the clip folder.
bool isClipName(const std::string& name) {
    // A slash inside the name is allowed, so "ui/tap" reaches a subfolder, while "../tap" and
    // "/tap" are refused.
    return !name.empty() && name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           name.front() != '/';
}
}  // namespace

Clips::Clips(std::filesystem::path folder) : folder_(std::move(folder)) {}

Clips& Clips::builtIn() {
    static Clips clips;
    return clips;
}

std::shared_ptr<const AudioClip> Clips::get(const std::string& name, Log& log) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto clip = load(name, log);
    cache_.emplace(name, clip);
    return clip;
}

std::shared_ptr<const AudioClip> Clips::load(const std::string& name, Log& log) const {
    if (!isClipName(name)) {
        log.error("audio clip \"" + name +
                  "\": not a clip name (a file name below the clip folder, without .wav)");
        return nullptr;
    }
    const auto file = folder_.empty() ? std::filesystem::path() : folder_ / (name + ".wav");
    std::error_code ec;
    // With the error code passed in, a failed query gives false instead of throwing and so counts
    // as no file.
    const bool hasFile = !file.empty() && std::filesystem::is_regular_file(file, ec);
    if (hasFile) {
        std::string why;
        if (auto clip = loadWavFile(file, name, why))
            return std::make_shared<const AudioClip>(std::move(*clip));
        log.error("audio clip \"" + name + "\": cannot read " + file.string() + ": " + why);
    }
    if (auto clip = synthesizeClip(name)) return std::make_shared<const AudioClip>(std::move(*clip));
    // The unreadable file is already logged above, so the name does not get a second message.
    if (hasFile) return nullptr;
    log.error("audio clip \"" + name + "\": no file " +
              (file.empty() ? std::string("(no clip folder)") : file.string()) +
              " and no built-in sound of that name");
    return nullptr;
}

void Clips::add(AudioClip clip) {
    // Copied out first, because the clip is moved from on the next line.
    std::string name = clip.name;
    cache_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace engine
