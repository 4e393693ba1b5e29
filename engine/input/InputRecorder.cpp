#include "engine/input/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

InputRecorder* InputRecorder::install(World& world, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    // Appending writes nothing yet: it only proves the file can be written.
    if (!std::ofstream(file, std::ios::app)) {
        error = "cannot write the recording \"" + file.string() + "\"";
        return nullptr;
    }
    InputRecorder& recorder = world.own(std::make_unique<InputRecorder>(file, existed));
    Input& input = Input::install(world);
    input.addSource(recorder);
    input.addListener(
        [&recorder](std::int64_t frame, const InputEvent& event) { recorder.write(frame, event); });
    return &recorder;
}

InputRecorder::~InputRecorder() {
    // A run that never reached its first frame leaves no empty recording of its own behind.
    std::error_code ignored;
    if (!started_ && !existed_) std::filesystem::remove(file_, ignored);
}

void InputRecorder::feed(Input&, std::int64_t) {
    if (started_) return;
    started_ = true;
    out_.open(file_, std::ios::trunc);
    out_ << "# input recorded by trackside; play it with --replay\n" << std::flush;
}

void InputRecorder::write(std::int64_t frame, const InputEvent& event) {
    out_ << InputScript::formatLine(frame, event) << '\n' << std::flush;
}

}  // namespace engine
