#pragma once
// Scene-wide drawing settings: the sky material and the ambient light.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class World;

class RenderSettings {
public:
    // Installs the settings as the world's service (or returns the ones installed).
    static RenderSettings& install(World& world);

    // A name in the world's Materials; "" shows the main camera's background colour.
    std::string skybox;
    Color ambientLight{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace engine
