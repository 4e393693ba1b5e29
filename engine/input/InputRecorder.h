#pragma once
// Writes every input event Input applies, at its frame, as script lines: a recording is a script,
// and --replay plays it like any other. Each line is flushed as it is written, so a run that
// stops early still leaves a usable recording.

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

class World;

class InputRecorder {
public:
    // Starts recording into the file (replacing it). Null, with the reason in `error`, when the file
    // cannot be written.
    static InputRecorder* install(World& world, const std::filesystem::path& file, std::string& error);
    explicit InputRecorder(std::ofstream out) : out_(std::move(out)) {}

private:
    std::ofstream out_;
};

}  // namespace engine
