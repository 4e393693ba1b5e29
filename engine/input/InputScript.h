#pragma once
// Timed input as text: what --script plays, what --record writes and --replay plays back.
// One command per line, each at a frame ("@f120 tap 640 360"); "#" starts a comment; a
// "scene NAME" line says which scene the object commands after it act on. The whole script is
// parsed before the run starts; every bad line is reported with its number and what is wrong.
// The format is described for players and testers in docs/input-scripts.md.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// What a script may hold. Frames up to a billion (six months at 60 a second) leave room for every
// event a line reaches into later frames; a drag lasts at most a minute; the file and the events it
// expands to are capped so that no file (not even /dev/zero behind a link) can exhaust memory.
inline constexpr std::int64_t kMaxScriptFrame = 1'000'000'000;
inline constexpr std::int64_t kMaxDragFrames = 3600;
inline constexpr std::size_t kMaxScriptBytes = 32u << 20;
inline constexpr std::size_t kMaxScriptEvents = 1'000'000;

struct ScriptError {
    std::string source;
    // 0 when the problem is the file as a whole (it cannot be read).
    int line = 0;
    std::string reason;
    std::string text() const {
        return source + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
    }
};

// One input event at its frame. Events on an object find the object's screen point when played.
struct ScriptStep {
    int line = 0;
    std::int64_t frame = 1;
    InputEvent event;
    std::string objectPath;
    // The scene named by the last "scene" line before it, "" before any.
    std::string scene;
};

struct ParsedScript;

class InputScript {
public:
    static ParsedScript parse(std::string_view text, std::string source);
    static ParsedScript load(const std::filesystem::path& file);

    const std::string& source() const { return source_; }
    // Ordered by frame; events of one frame keep the order of their lines.
    const std::vector<ScriptStep>& steps() const { return steps_; }

    // The script line that reproduces an applied event ("@f12 press 640 360").
    static std::string formatLine(std::int64_t frame, const InputEvent& event);

private:
    std::string source_;
    std::vector<ScriptStep> steps_;
};

struct ParsedScript {
    InputScript script;
    std::vector<ScriptError> errors;
    bool ok() const { return errors.empty(); }
};

}  // namespace engine
