#pragma once
// Sets the scene's sky material when the scene starts, so a scene file can name its sky
// (game code may change it later through RenderSettings).

#include <string>

#include "engine/core/Component.h"

namespace engine {

class Skybox final : public Component {
public:
    // A name in the world's Materials.
    std::string material;

    void awake() override;
};

}  // namespace engine
