#include "app/ContentCheckCommand.h"

#include <cstdio>

#include "engine/scene/ContentCheck.h"

namespace app {

std::filesystem::path contentRoot(const Options& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    return std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content";
}

int runContentCheck(const std::filesystem::path& content) {
    const engine::LoadErrors errors = engine::checkContent(content);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "content check: %zu problem%s in %s\n", errors.size(), errors.size() == 1 ? "" : "s",
                     content.string().c_str());
        return 2;
    }
    std::printf("content check: all scenes and templates in %s are valid\n", content.string().c_str());
    return 0;
}

}  // namespace app
