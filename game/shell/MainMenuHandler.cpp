#include "game/shell/MainMenuHandler.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(MainMenuHandler) {}

}  // namespace game
