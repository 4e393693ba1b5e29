/*
 * Turns by 720 degrees times the frame time: 12 degrees in a 1/60 s frame.
 */
#include "game/shell/ROTATE.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace game {

void ROTATE::update() {
    transform().rotate({720 * time().deltaTime, 0, 0}, engine::Space::Self);
}

TRACKSIDE_COMPONENT(ROTATE) {}

}  // namespace game
