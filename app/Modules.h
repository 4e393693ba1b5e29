#pragma once
// Installs every engine module a running game uses into the world, configured from the command line.

#include <filesystem>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

void installModules(engine::World& world, const Options& options, const std::filesystem::path& content);
// True once the game asked to quit.
bool quitRequested(const engine::World& world);

}  // namespace app
