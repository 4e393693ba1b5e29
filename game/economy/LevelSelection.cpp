#include "game/economy/LevelSelection.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(LevelSelection) {}

}  // namespace game
