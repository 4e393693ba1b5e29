#pragma once
// Installs every engine module a running game uses into the world, configured from the command line.

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Returns what must stop the run before its first frame, one "<file>:<line>: <reason>" or plain
// message each (a malformed script or recording, a recording that cannot be written, a broken
// content/materials.json); empty when all is well.
std::vector<std::string> installModules(engine::World& world, const Options& options,
                                        const std::filesystem::path& content,
                                        const std::filesystem::path& dataDir);
// Once the first scene has loaded and before its first frame: what the modules need of that scene
// (every object a script names must exist in it). Same form as installModules.
std::vector<std::string> checkFirstScene(engine::World& world, const std::string& scene);
// True once the game asked to quit.
bool quitRequested(const engine::World& world);
// The scenes the registered bots play, as "Boot, Splash, ...".
std::string botScenes();
// The scenes that --level can start on a chosen level, as "Traffic (levels 0..15), ...".
std::string levelScenes();
// Whether the scene's mode keeps the level to play for the process (a registered LevelChoice).
bool levelChosenInProcess(const std::string& scene);
// Why --level cannot choose that level of such a scene, or "" when it can (or was not asked for).
std::string levelProblem(const Options& options, const std::string& firstScene);
// Makes the --level asked for the one the first scene plays.
void chooseLevel(engine::World& world, const Options& options, const std::string& firstScene);
// Why --autoplay cannot play from this scene, or "" when it can (or was not asked for).
std::string autoplayProblem(const Options& options, const std::string& firstScene);
// What the --autoplay bot made of its level: "completed", "failed", or "" while it has no outcome.
std::string botOutcome(const engine::World& world);

}  // namespace app
