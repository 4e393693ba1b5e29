/*
 * Creates the world's RenderSettings on the first install and returns that same object on later
 * calls.
 */
#include "engine/render/RenderSettings.h"

#include <memory>

#include "engine/core/World.h"

namespace engine {

RenderSettings& RenderSettings::install(World& world) {
    if (RenderSettings* existing = world.service<RenderSettings>()) return *existing;
    return world.own(std::make_unique<RenderSettings>());
}

}  // namespace engine
