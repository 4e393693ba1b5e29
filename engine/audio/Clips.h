#pragma once
// The clip library: clips by name, from <folder>/<name>.wav when such a file exists, else built in.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class Log;

class Clips {
public:
    // An empty folder means built-in clips only.
    explicit Clips(std::filesystem::path folder = {});

    // Loaded on first use and kept. A name with neither a file nor a built-in sound, or a file that
    // cannot be read, is logged once; the file case falls back to the built-in sound of that name.
    // Null when there is nothing to play.
    std::shared_ptr<const AudioClip> get(const std::string& name, Log& log);
    // Loads a clip ahead of its first play (when a scene names it), so no frame reads or
    // synthesises one. Anything wrong with the name is left for get() to log when it is played.
    void prepare(const std::string& name);
    // A clip made in code; replaces any clip of that name.
    void add(AudioClip clip);
    const std::filesystem::path& folder() const { return folder_; }

    // Built-in clips only, for worlds that run without the Audio service.
    static Clips& builtIn();

private:
    struct Loaded {
        std::shared_ptr<const AudioClip> clip;
        std::string error;  // empty when nothing went wrong
    };
    Loaded load(const std::string& name) const;

    std::filesystem::path folder_;
    // A null entry remembers a name that has nothing to play, so it is logged once.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
};

}  // namespace engine
