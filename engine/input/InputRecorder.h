#pragma once
// Writes every input event Input applies, at its frame, as script lines: a recording is a script,
// and --replay plays it like any other. Each line is flushed as it is written, so a run that
// stops early still leaves a usable recording.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

class World;

class InputRecorder final : public InputSource {
public:
    // Checks that the file can be written and records into it from the first frame on. The file is
    // replaced only when that frame comes, so a run stopped before it (a script that fails its
    // checks) leaves an earlier recording as it was. Null, with the reason in `error`, when the file
    // cannot be written.
    static InputRecorder* install(World& world, const std::filesystem::path& file, std::string& error);
    InputRecorder(std::filesystem::path file, bool existed) : file_(std::move(file)), existed_(existed) {}
    ~InputRecorder() override;

    void feed(Input& input, std::int64_t frame) override;

private:
    void write(std::int64_t frame, const InputEvent& event);

    std::filesystem::path file_;
    bool existed_;
    bool started_ = false;
    std::ofstream out_;
};

}  // namespace engine
