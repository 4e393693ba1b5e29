// A launch up to its first frame: the data folder found (or made), the store opened (on a fresh
// folder: made), the first scene of the build order loaded and one frame stepped. On a fresh folder
// and on one a player has used, to tell what a first launch costs over the others. Wall time: what
// a launch may wait for (the disk) counts as much as what it computes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/settings/DataDirectory.h"
#include "engine/settings/SqliteSettings.h"
#include "support/ScratchDirectory.h"
#include "support/ShippedScene.h"

namespace {

namespace fs = std::filesystem;

// The store a new player leaves after the privacy notice, the profile and a first level.
void writeUsedStore(const fs::path& folder) {
    engine::Log log;
    auto store = engine::SqliteSettings::open(folder, log).store;
    store->transaction([&] {
        for (const char* key :
             {"PP", "AvatarSelected", "GDPRConsentAd", "SelectedTrain", "LevelsUnlocked", "LevelsUnlocked1",
              "LevelsUnlocked2", "LevelsUnlocked3", "LevelsUnlockedJunction"})
            store->setInt(key, 1);
        store->setInt("coins", 100);
        store->setInt("SelectedLevel", 0);
        store->setString("AvatarName", "Anna");
        store->setString("Skybox", "Day");
    });
}

// What a launch made; dropped between the timed launches.
struct Launch {
    testsupport::ScratchDirectory home;
    engine::Log log;
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<engine::World> world;
    ~Launch() { world.reset(); }  // before the store it plays on
};

void FirstFrame(benchmark::State& state) {
    const bool fresh = state.range(0) == 0;
    testsupport::ScratchDirectory used;
    if (!fresh) writeUsedStore(used.path());
    std::string firstScene;
    std::unique_ptr<Launch> launch;
    for (auto _ : state) {
        state.PauseTiming();
        launch = std::make_unique<Launch>();
        const fs::path dataDir = launch->home / "trackside";
        if (!fresh) fs::copy(used.path(), dataDir);
        state.ResumeTiming();

        const engine::DataDirectory folder = engine::resolveDataDirectory(dataDir.string());
        launch->store = engine::SqliteSettings::open(folder.path, launch->log).store;
        if (!launch->store) return state.SkipWithError("the store did not open");
        launch->world = std::make_unique<engine::World>();
        auto& scenes = testsupport::installShippedServices(*launch->world, *launch->store);
        firstScene = scenes.buildOrder().front();
        if (!scenes.loadNow(firstScene)) return state.SkipWithError("the first scene did not load");
        launch->world->step(1.0f / 60);

        // Leaving is no part of a launch.
        state.PauseTiming();
        launch.reset();
        state.ResumeTiming();
    }
    state.SetLabel((fresh ? "fresh folder, " : "used folder, ") + firstScene);
}
BENCHMARK(FirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("used")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
