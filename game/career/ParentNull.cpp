/*
 * Clears the object's parent on each enable, so being placed under another parent lasts only until
 * the next activation.
 */
#include "game/career/ParentNull.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void ParentNull::onEnable() {
    gameObject().setParent(nullptr, true);
}

TRACKSIDE_COMPONENT(ParentNull) {}

}  // namespace game
