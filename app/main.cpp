// trackside: the game's one executable. Parses the command line, then checks content,
// reads or writes stored values, or runs the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "app/ContentLocation.h"
#include "app/Session.h"
#include "app/StoredValues.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "trackside: %s\n\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    // A question about stored values needs no content, and changes nothing on disk.
    if (!options.get.empty() && options.sets.empty())
        return app::printStoredValue(options.dataDir, options.get);
    const app::ContentLocation content =
        app::findContent(options.contentDir, app::runningExecutable(),
                         std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
    if (!content.ok()) {
        std::fprintf(stderr, "trackside: %s\n", content.error.c_str());
        return options.contentDir.empty() ? 1 : 2;
    }
    if (options.checkContent) return app::runContentCheck(content.path);
    return app::runSession(options, content.path);
}
