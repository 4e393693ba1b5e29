#pragma once
// Where the game's content folder is, so the executable runs from a build tree, from a copy with
// its content beside it, or installed by `cmake --install` (bin/trackside with the content in
// share/trackside/content), not only from the source tree it was built in.

#include <filesystem>
#include <string>

namespace app {

struct ContentLocation {
    std::filesystem::path path;
    std::string error;  // empty when `path` is the content folder to use
    bool ok() const { return error.empty(); }
};

// The first of: --content DIR (which must be a folder); "content" beside the executable;
// "../share/trackside/content" from the executable's folder; `builtFrom`. Apart from --content,
// a folder counts only when it holds build.json.
ContentLocation findContent(const std::string& override, const std::filesystem::path& executable,
                            const std::filesystem::path& builtFrom);

// The running executable's own path (empty when the system cannot say).
std::filesystem::path runningExecutable();

}  // namespace app
