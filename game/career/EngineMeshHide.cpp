/*
 * Wraps the single renderer in a one-element list for the shared switch: false on enable, true on
 * disable.
 */
#include "game/career/EngineMeshHide.h"

#include "engine/core/ComponentType.h"
#include "game/career/MeshSwitch.h"

namespace game {

void EngineMeshHide::onEnable() {
    switchMeshes({EngineMesh}, false);
}

void EngineMeshHide::onDisable() {
    switchMeshes({EngineMesh}, true);
}

TRACKSIDE_COMPONENT(EngineMeshHide) {
    t.field("EngineMesh", &EngineMeshHide::EngineMesh);
}

}  // namespace game
