#include "engine/input/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

InputRecorder* InputRecorder::install(World& world, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "cannot write the recording \"" + file.string() + "\"";
        return nullptr;
    }
    out << "# input recorded by trackside; play it with --replay\n" << std::flush;
    InputRecorder& recorder = world.own(std::make_unique<InputRecorder>(std::move(out)));
    Input::install(world).addListener([&recorder](std::int64_t frame, const InputEvent& event) {
        recorder.out_ << InputScript::formatLine(frame, event) << '\n' << std::flush;
    });
    return &recorder;
}

}  // namespace engine
