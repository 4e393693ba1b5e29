/*
 * Turns the object in proportion to frame time: a frame of 1/60 s adds 12 degrees.
 */
#include "game/career/WheelRotation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace game {

void WheelRotation::update() {
    transform().rotate(engine::Vec3(0, 0, time().deltaTime * degreesPerSecond));
}

TRACKSIDE_COMPONENT(WheelRotation) {}

}  // namespace game
