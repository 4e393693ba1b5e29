/*
 * Registers helpNext and takes its description from the shared describeHelpOverlay().
 */
#include "game/career/helpNext.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

TRACKSIDE_COMPONENT(helpNext) {
    describeHelpOverlay(t);
}

}  // namespace game
