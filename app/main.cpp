// trackside: the game's one executable. Parses the command line, then checks content,
// reads or writes stored values, or runs the game (window or headless).

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "app/Session.h"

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
    const auto content = app::contentRoot(options);
    if (options.checkContent) return app::runContentCheck(content);
    return app::runSession(options, content);
}
