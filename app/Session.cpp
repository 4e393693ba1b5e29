#include "app/Session.h"

#include <algorithm>
#include <cstdio>

#include "app/Modules.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "app/StoredValues.h"
#include "engine/core/World.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/DataDirectory.h"
#include "engine/settings/SqliteSettings.h"

namespace app {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60;
// A headless run without --frames or --until ends after ten minutes of game frames.
constexpr long long kDefaultFrameLimit = 60LL * 60 * 10;

// Runs frames until the limit, the awaited log line, or a quit request.
int runFrames(engine::World& world, const Options& options) {
    const long long limit = options.frames.value_or(kDefaultFrameLimit);
    std::size_t seenLines = 0;
    for (long long frame = 0; frame < limit; ++frame) {
        world.step(kHeadlessFrame);
        if (quitRequested(world)) return quitExitCode(world);
        if (!options.until.empty()) {
            const auto& lines = world.log().lines();
            for (; seenLines < lines.size(); ++seenLines)
                if (lines[seenLines].text == options.until) return 0;
        }
    }
    if (!options.until.empty()) {
        std::fprintf(stderr, "trackside: \"%s\" did not happen within %lld frames\n", options.until.c_str(), limit);
        return 1;
    }
    // A bot that never reached an outcome has not shown the level can be won.
    if (options.autoplay) {
        std::fprintf(stderr, "trackside: the bot reached no outcome within %lld frames\n", limit);
        return 1;
    }
    return 0;
}

// Problems found before the first frame stop the run as a bad argument would.
bool reportProblems(const std::vector<std::string>& problems) {
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    return problems.empty();
}

}  // namespace

int runSession(const Options& options, const std::filesystem::path& content) {
    engine::World world;
    world.log().setEcho(true);
    world.random().setSeed(options.seed);

    auto dataDir = engine::resolveDataDirectory(options.dataDir);
    if (!dataDir.error.empty()) {
        std::fprintf(stderr, "trackside: %s\n", dataDir.error.c_str());
        return 1;
    }
    auto opened = engine::SqliteSettings::open(dataDir.path, world.log());
    if (!opened.store) {
        std::fprintf(stderr, "trackside: %s\n", opened.error.c_str());
        return 1;
    }
    engine::SettingsStore& store = *opened.store;
    applyStoredWrites(store, options.sets);
    if (!options.get.empty()) {
        std::printf("%s\n", describeStoredValue(store, options.get).c_str());
        return store.hasKey(options.get) ? 0 : 1;
    }

    std::vector<std::string> buildOrder;
    engine::LoadErrors errors;
    if (!engine::readBuildOrder(content, buildOrder, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        return 1;
    }
    const std::string first = options.scene.empty() ? buildOrder.front() : options.scene;
    if (std::find(buildOrder.begin(), buildOrder.end(), first) == buildOrder.end()) {
        std::fprintf(stderr, "trackside: there is no scene \"%s\"; scenes:", first.c_str());
        for (const auto& s : buildOrder) std::fprintf(stderr, " %s", s.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }

    world.setService<engine::SettingsStore>(&store);
    auto& scenes = engine::SceneManager::install(world, content, buildOrder);
    if (!reportProblems(installModules(world, options, content, dataDir.path))) return 2;
    if (!scenes.loadNow(first)) return 1;
    if (!reportProblems(checkFirstScene(world, first))) return 2;
    if (!options.screenshot.empty()) return runScreenshot(world, options);
    if (!options.headless)
        if (const auto code = runWindow(world)) return *code;
    return runFrames(world, options);
}

}  // namespace app
