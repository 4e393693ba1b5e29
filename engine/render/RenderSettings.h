#pragma once
// Scene-wide drawing settings: the sky material, the ambient light, the sun and the fog.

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
    // The way the sunlight travels (from the sun into the scene), and its colour.
    Vec3 sunDirection{-0.35f, -0.8f, 0.45f};
    Color sunColor{0.85f, 0.82f, 0.75f, 1};
    // Distance fog in the sky's colour: none before fogStart, all sky at fogEnd (world units).
    float fogStart = 120;
    float fogEnd = 600;
};

}  // namespace engine
