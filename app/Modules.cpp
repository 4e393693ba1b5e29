#include "app/Modules.h"

#include "engine/core/World.h"

namespace app {

void installModules(engine::World& world, const Options& options, const std::filesystem::path& content) {
    (void)world;
    (void)options;
    (void)content;
}

bool quitRequested(const engine::World& world) {
    (void)world;
    return false;
}

}  // namespace app
