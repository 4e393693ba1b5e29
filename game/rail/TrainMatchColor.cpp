/*
 * Registers the train's colour as a field under the name TrainColor.
 */
#include "game/rail/TrainMatchColor.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(TrainMatchColor) {
    t.field("TrainColor", &TrainMatchColor::TrainColor);
}

}  // namespace game
