/*
 * Carries the parsed options into a world: installModules() puts the engine's systems, the bots
 * and the input script or recorder in place, and the other functions ask about or act on the first
 * scene and the end of the run. Scene names, levels and bots come from the game's registries, so
 * help, checks and play use the same lists. Problems are returned as text and the caller decides
 * what to do with them.
 */
#include "app/Modules.h"

#include "app/ContentFiles.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/pick/PhysicsPicker.h"
#include "engine/platform/Platform.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"
#include "game/level/BotRegistry.h"
#include "game/level/LevelChoice.h"

namespace app {

namespace {

void addErrors(std::vector<std::string>& problems, const std::vector<engine::ScriptError>& errors) {
    for (const auto& e : errors) problems.push_back(e.text());
}

// --script and --replay both play a script: a recording is one.
void installScript(engine::World& world, const std::string& file, std::vector<std::string>& problems) {
    // A script with errors installs no player, so checkFirstScene() later has nothing to validate
    // and its errors are reported once, from here.
    engine::ParsedScript parsed = engine::InputScript::load(file);
    if (!parsed.ok()) return addErrors(problems, parsed.errors);
    engine::ScriptPlayer::install(world, std::move(parsed.script));
}

}  // namespace

// Collects problems and carries on, so that one call can report several; the world is set up as
// far as possible even when the result is not empty.
std::vector<std::string> installModules(engine::World& world, const Options& options,
                                        const std::filesystem::path& content,
                                        const std::filesystem::path& dataDir) {
    std::vector<std::string> problems;
    // Each system runs in its stated place in the frame (engine/core/System.h), whatever the order
    // here.
    engine::PlatformOptions platform;
    platform.content = content;
    platform.offline = options.offline;
    // A run without a window is a replayable record: the memory size it logs must not depend on
    // the machine it ran on.
    constexpr int headlessMemoryMB = 4096;
    const bool windowed = !options.headless && options.screenshot.empty();
    // --memory wins in both kinds of run. Without it a windowed run passes no size and a headless
    // one passes 4096.
    platform.systemMemoryMB = options.memoryMB ? options.memoryMB
                              : windowed       ? std::nullopt
                                               : std::optional(headlessMemoryMB);
    platform.dataDirectory = dataDir;
    // The flags are copied into the function, so it does not depend on options staying alive. Only
    // flags that were given overwrite a setting; the rest keep the value they arrive with.
    platform.sdks = [flags = options.sdk](engine::SdkSettings& s) {
        if (flags.adFill) s.advertising.loadResult = *flags.adFill;
        if (flags.adLatency) s.advertising.loadLatency = *flags.adLatency;
        if (flags.videoWatched) s.advertising.watchToEnd = *flags.videoWatched;
        if (flags.consentRequired) s.consent.required = *flags.consentRequired;
        if (flags.analyticsAvailable) s.analytics.available = *flags.analyticsAvailable;
    };
    engine::Platform::install(world, std::move(platform));
    engine::Input::install(world);
    engine::UiInput::install(world);
    engine::PhysicsPicker::install(world);
    for (auto& p : loadMaterials(engine::Materials::install(world), content))
        problems.push_back(std::move(p));
    engine::RenderSettings::install(world);
    engine::Physics::install(world);
    engine::Physics2D::install(world);
    engine::Tweens::install(world);
    // Headless runs are silent but still track every source's state.
    engine::Audio::install(world,
                           options.headless ? engine::AudioBackend::Silent : engine::AudioBackend::Mixer,
                           content / "audio");
    // Installs each registered bot, not only the one for the first scene, since play can move on
    // from one scene to another.
    if (options.autoplay)
        for (const game::Bot& bot : game::BotRegistry::bots()) bot.install(world);
    if (!options.script.empty()) installScript(world, options.script, problems);
    if (!options.replay.empty()) installScript(world, options.replay, problems);
    if (!options.record.empty()) {
        // The recording replaces its file at the first frame: it must not be the script being played.
        std::error_code ec;
        // Compares the files and not the spelling, so "run.txt" and "./run.txt" count as the same.
        // If the record file does not exist yet, the call returns false through ec and does not
        // throw. --replay needs no such test because parseCommandLine() refuses it together with
        // --record.
        if (!options.script.empty() && std::filesystem::equivalent(options.script, options.record, ec)) {
            problems.push_back("--record \"" + options.record +
                               "\" names the script being played (--script \"" + options.script + "\")");
            // Leaves before the recorder is installed, so the script file is not replaced.
            return problems;
        }
        std::string error;
        if (!engine::InputRecorder::install(world, options.record, error)) problems.push_back(error);
    }
    return problems;
}

// Call after installModules(), which installs the player. Without --script or --replay there is
// none and the list is empty.
std::vector<std::string> checkFirstScene(engine::World& world, const std::string& scene) {
    std::vector<std::string> problems;
    if (const auto* player = world.service<engine::ScriptPlayer>())
        addErrors(problems, player->validate(world, scene));
    return problems;
}

// Joins the scenes of all bots as "A, B", in registry order; the separator goes before each name
// but the first.
std::string botScenes() {
    std::string known;
    for (const game::Bot& bot : game::BotRegistry::bots())
        for (const std::string& scene : bot.scenes) known += (known.empty() ? "" : ", ") + scene;
    return known;
}

// Levels count from 0, so a scene with 9 levels is listed as "levels 0..8".
std::string levelScenes() {
    std::string known;
    for (const game::LevelChoice& choice : game::LevelChoices::all())
        known += (known.empty() ? "" : ", ") + choice.scene + " (levels 0.." +
                 std::to_string(choice.levels - 1) + ")";
    return known;
}

bool levelChosenInProcess(const std::string& scene) {
    return game::LevelChoices::of(scene) != nullptr;
}

// With 9 levels, 8 passes and 9 gives a message. A scene without an entry in LevelChoices gives no
// message, as there is no count to compare with. Negative levels were already refused by
// parseCommandLine().
std::string levelProblem(const Options& options, const std::string& firstScene) {
    if (!options.level) return {};
    const game::LevelChoice* choice = game::LevelChoices::of(firstScene);
    if (!choice) return {};
    if (*options.level >= choice->levels)
        return "--level " + std::to_string(*options.level) + ": " + firstScene + " has levels 0.." +
               std::to_string(choice->levels - 1);
    return {};
}

// Call only once levelProblem() has returned nothing: the level is narrowed to int here without
// another test. A scene without an entry is left alone.
void chooseLevel(engine::World& world, const Options& options, const std::string& firstScene) {
    if (!options.level) return;
    if (const game::LevelChoice* choice = game::LevelChoices::of(firstScene))
        choice->choose(world, static_cast<int>(*options.level));
}

std::string autoplayProblem(const Options& options, const std::string& firstScene) {
    if (!options.autoplay || game::BotRegistry::playing(firstScene)) return {};
    return "--autoplay: there is no bot for scene \"" + firstScene + "\"; a bot plays " + botScenes();
}

// The first bot in registry order that has an exit code decides: 0 is "completed", any other code
// "failed". A bot without an exitCode function is passed over, and an empty result means that no
// bot has finished.
std::string botOutcome(const engine::World& world) {
    for (const game::Bot& bot : game::BotRegistry::bots())
        if (const auto code = bot.exitCode ? bot.exitCode(world) : std::nullopt)
            return *code == 0 ? "completed" : "failed";
    return {};
}

// A world without a Platform service counts as not asked to quit.
bool quitRequested(const engine::World& world) {
    const auto* platform = world.service<engine::Platform>();
    return platform && platform->quitRequested();
}

}  // namespace app
