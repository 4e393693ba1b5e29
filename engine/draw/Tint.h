#pragma once
// The colour a material shows: its colour times its main texture's and the renderer's, with the
// registry's tint rules applied in order to the float properties they name (content/tints.json).
// The game's textures are flat colour swatches: a main texture is the material of that name in the
// registry, and one the registry does not hold leaves the colour as it is.

#include "engine/core/Math.h"

namespace engine {

class Material;
class Materials;

// Without a material, the renderer's own colour.
Color tintOf(const Material* material, const Color& own, const Materials* swatches);

}  // namespace engine
