/*
 * Rotates by dir times speed times frame time; dir is not normalised, so a length of 2 doubles the
 * speed.
 */
#include "game/shell/Rotator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace game {

void Rotator::start() {
    target = &transform();
}

void Rotator::update() {
    target->rotate(dir * (speed * time().deltaTime), engine::Space::Self);
}

TRACKSIDE_COMPONENT(Rotator) {
    t.field("dir", &Rotator::dir);
    t.field("speed", &Rotator::speed);
}

}  // namespace game
