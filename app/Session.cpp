#include "app/Session.h"

#include <algorithm>
#include <cstdio>

#include "app/HeadlessRun.h"
#include "app/Modules.h"
#include "app/ProgressStore.h"
#include "app/ScreenshotRun.h"
#include "app/StoredValues.h"
#include "app/WindowRun.h"
#include "engine/core/World.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace app {

namespace {

// Problems found before the first frame stop the run as a bad argument would.
bool reportProblems(const std::vector<std::string>& problems) {
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    return problems.empty();
}

// The scene to start on, or "" after saying why there is none (and setting `code` to 2).
std::string firstScene(const Options& options, const std::vector<std::string>& buildOrder, int& code) {
    const std::string first = options.scene.empty() ? buildOrder.front() : options.scene;
    if (std::find(buildOrder.begin(), buildOrder.end(), first) == buildOrder.end()) {
        std::fprintf(stderr, "trackside: there is no scene \"%s\"; scenes:", first.c_str());
        for (const auto& s : buildOrder) std::fprintf(stderr, " %s", s.c_str());
        std::fprintf(stderr, "\n");
        code = 2;
        return {};
    }
    for (const std::string& problem : {autoplayProblem(options, first), levelProblem(options, first)}) {
        if (problem.empty()) continue;
        std::fprintf(stderr, "trackside: %s\n", problem.c_str());
        code = 2;
        return {};
    }
    return first;
}

// Where --level stores its level for the scene it starts, with the levels that scene has.
struct LevelKey {
    const char* scene;
    std::string_view key;
    long long last;
};
constexpr LevelKey levelKeys[] = {{game::scenes::PuzzleGameplay, game::keys::Level, 8},
                                  {game::scenes::GamePlay, game::keys::SelectedLevel, 9}};

// The stored write --level asks for, or an error (code 2) when the scene has no levels or no such level.
bool levelWrite(const Options& options, const std::string& scene, std::vector<StoredWrite>& writes) {
    if (!options.level) return true;
    for (const LevelKey& k : levelKeys) {
        if (scene != k.scene) continue;
        if (*options.level > k.last) {
            std::fprintf(stderr, "trackside: --level %lld: %s has levels 0 to %lld\n", *options.level,
                         k.scene, k.last);
            return false;
        }
        writes.push_back({std::string(k.key), engine::StoredValue(static_cast<int>(*options.level))});
        return true;
    }
    // A mode that keeps its level for the process chooses it as its scene loads (chooseLevel).
    if (levelChosenInProcess(scene)) return true;
    std::fprintf(
        stderr,
        "trackside: --level works with --scene PuzzleGameplay or --scene GamePlay or in %s, not \"%s\"\n",
        levelScenes().c_str(), scene.c_str());
    return false;
}

}  // namespace

int runSession(const Options& options, const std::filesystem::path& content) {
    engine::World world;
    world.log().setEcho(true);
    world.random().setSeed(options.seed);

    // Bad arguments are found before anything is stored.
    std::vector<std::string> buildOrder;
    engine::LoadErrors errors;
    if (options.get.empty() && !engine::readBuildOrder(content, buildOrder, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        return 1;
    }
    int code = 0;
    const std::string first = options.get.empty() ? firstScene(options, buildOrder, code) : "";
    if (code != 0) return code;

    std::vector<StoredWrite> writes = options.sets;
    if (options.get.empty() && !levelWrite(options, first, writes)) return 2;
    ProgressStore progress = openProgressStore(options.dataDir, world.log());
    // A run asked to start from given values does not start from others.
    if (const auto failed = applyStoredWrites(*progress.store, writes); !failed.empty()) {
        for (const auto& f : failed) std::fprintf(stderr, "trackside: --set: %s\n", f.c_str());
        return 1;
    }
    if (!options.get.empty()) {
        std::printf("%s\n", describeStoredValue(*progress.store, options.get).c_str());
        return progress.store->hasKey(options.get) ? 0 : 1;
    }

    world.setService<engine::SettingsStore>(progress.store.get());
    auto& scenes = engine::SceneManager::install(world, content, buildOrder);
    if (!reportProblems(installModules(world, options, content, progress.dataDirectory))) return 2;
    // A run that starts past the first scene still has what that scene leaves for the whole game
    // (the ad service), as if the game had gone straight from it to this one.
    if (first != buildOrder.front() && !scenes.loadNow(buildOrder.front())) return 1;
    chooseLevel(world, options, first);
    if (!scenes.loadNow(first)) return 1;
    if (!reportProblems(checkFirstScene(world, first))) return 2;
    if (!options.screenshot.empty()) return runScreenshot(world, options);
    const bool playerPlays = !options.autoplay && options.script.empty() && options.replay.empty();
    if (!options.headless)
        if (const auto windowCode = runWindow(world, options, playerPlays)) return *windowCode;
    return runHeadless(world, options);
}

}  // namespace app
