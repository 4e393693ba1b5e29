#pragma once
// Shared by the components that hide parts of a train while a camera looks from inside it.

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace game {

inline void switchMeshes(const std::vector<engine::Ref<engine::MeshRenderer>>& meshes, bool on) {
    for (const auto& mesh : meshes)
        if (mesh) mesh->setEnabled(on);
}

}  // namespace game
