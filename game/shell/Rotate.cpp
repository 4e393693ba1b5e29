/*
 * Keeps its own running angle, read once at start, and overwrites the transform's rotation from it
 * each update.
 */
#include "game/shell/Rotate.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::start() {
    angle = transform().eulerAngles();
}

void Rotate::update() {
    angle->y += 100 * time().deltaTime;
    transform().setEulerAngles(angle.get());
}

TRACKSIDE_COMPONENT(Rotate) {}

}  // namespace game
