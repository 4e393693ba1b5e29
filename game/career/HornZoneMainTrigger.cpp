/*
 * Registers the component type with an empty body: no fields, no rules.
 */
#include "game/career/HornZoneMainTrigger.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(HornZoneMainTrigger) {}

}  // namespace game
