/*
 * Enabling passes false for the whole list and disabling passes true; no renderer's earlier state
 * is remembered in between.
 */
#include "game/career/BogiesMeshHide.h"

#include "engine/core/ComponentType.h"
#include "game/career/MeshSwitch.h"

namespace game {

void BogiesMeshHide::onEnable() {
    switchMeshes(AllMeshes, false);
}

void BogiesMeshHide::onDisable() {
    switchMeshes(AllMeshes, true);
}

TRACKSIDE_COMPONENT(BogiesMeshHide) {
    t.field("AllMeshes", &BogiesMeshHide::AllMeshes);
}

}  // namespace game
