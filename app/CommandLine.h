#pragma once
// The runner's command line: what to run and how, parsed and checked before anything starts.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct StoredWrite {
    std::string key;
    std::string text;  // as given; typed by storedValueKind()
};

struct Options {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    bool offline = false;
    std::string scene;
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
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is fine
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// How a --set value is stored: an integer literal as an integer, a number with a point as a
// float, anything else as a string.
enum class StoredKind { Int, Float, String };
StoredKind storedValueKind(const std::string& text);

}  // namespace app
