#pragma once
// Hides the engine's renderer while its object (a camera view) is active.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EngineMeshHide : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> EngineMesh;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
