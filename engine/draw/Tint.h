#pragma once
// The colour a material shows: its colour times the renderer's, with the named properties that
// mean something visible applied ("_RustIntensity" browns it, "_DirtIntensity" darkens it).

#include "engine/core/Math.h"

namespace engine {

class Material;

// Without a material, the renderer's own colour.
Color tintOf(const Material* material, const Color& own);

}  // namespace engine
