#pragma once
// Hides the listed renderers while its object (a camera view) is active.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BogiesMeshHide : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> AllMeshes;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
