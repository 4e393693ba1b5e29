#pragma once
// The runner's command line: what to run and how, parsed and checked before anything starts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings/StoredValue.h"

namespace app {

struct StoredWrite {
    std::string key;
    engine::StoredValue value;  // typed by parseStoredValue()
};

// Flags over the SDK stand-ins' settings in config/app.json; unset keeps the config's.
struct SdkFlags {
    std::optional<std::string> adFill;  // "video", "noFill" or "empty"
    std::optional<double> adLatency;
    std::optional<bool> videoWatched;
    std::optional<bool> consentRequired;
    std::optional<bool> analyticsAvailable;
};

struct Options {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    bool offline = false;
    // --memory MB: the device's memory size; unset, runs without a window report a fixed size.
    std::optional<int> memoryMB;
    std::string scene;
    // --level N: the level the first scene starts on, stored where that scene's mode reads it.
    std::optional<long long> level;
    std::optional<long long> frames;
    std::string until;
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    std::vector<StoredWrite> sets;
    std::string get;
    std::string script;
    std::string record;
    std::string replay;
    // --screenshot FILE: run headless and write the last frame (--frames) as a PNG of screenshotSize
    // (default 1280x720, 720x1280 when the scene is portrait).
    std::string screenshot;
    std::optional<std::pair<int, int>> screenshotSize;
    SdkFlags sdk;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is fine
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// How a --set value is stored: an integer literal (digits, an optional sign) as an integer, a
// decimal with a point or an exponent ("1.5e3") as a float, anything else as the string given. A number its
// type cannot hold is an error rather than a string or a rounded value: 99999999999 stored as text would read
// as 0, and 1e-50 written out would silently become 0.0.
struct StoredValueText {
    engine::StoredValue value;
    std::string error;  // empty when the text gave a value
};
StoredValueText parseStoredValue(std::string_view text);

}  // namespace app
