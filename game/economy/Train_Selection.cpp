#include "game/economy/Train_Selection.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(Train_Selection) {}

}  // namespace game
