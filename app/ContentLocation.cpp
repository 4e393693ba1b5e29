/*
 * Picks the content folder from an explicit choice or a list of candidates, and finds the path of
 * the running executable that two of those candidates start from.
 */
#include "app/ContentLocation.h"

#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

ContentLocation findContent(const std::string& override, const fs::path& executable,
                            const fs::path& builtFrom) {
    std::error_code ec;
    // An explicit folder is final: when it is missing the result is an error, not a fall back to
    // the candidates.
    if (!override.empty()) {
        if (fs::is_directory(override, ec)) return {override, {}};
        return {override, "--content " + override + ": there is no such folder"};
    }
    std::vector<fs::path> candidates;
    // Without its own path the executable cannot look beside itself, and must not look in the
    // current folder instead.
    if (const fs::path folder = executable.parent_path(); !folder.empty())
        candidates = {folder / "content", folder / ".." / "share" / "trackside" / "content"};
    candidates.push_back(builtFrom);
    std::string tried;
    for (const fs::path& candidate : candidates) {
        // Tidies the text of the path without touching the disk:
        // /usr/bin/../share/trackside/content becomes /usr/share/trackside/content, also in the
        // error message.
        const fs::path tidy = candidate.lexically_normal();
        if (fs::is_regular_file(tidy / "build.json", ec)) return {tidy, {}};
        tried += (tried.empty() ? "" : ", ") + tidy.string();
    }
    return {{}, "no content folder (one holding build.json) in " + tried + "; use --content DIR"};
}

fs::path runningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

}  // namespace app
