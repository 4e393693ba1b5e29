/*
 * Copies the filmed train's rotation and shifted position onto this object, which stays where it
 * is while there is no level or train.
 */
#include "game/cameras/FollowTrain.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/cameras/FilmedLevel.h"

namespace game {

void FollowTrain::lateUpdate() {
    const FilmedLevel* level = FilmedLevel::instance;
    const engine::Transform* train = level ? level->filmedTrain() : nullptr;
    if (!train) return;
    const engine::Quat heading = train->rotation();
    transform().setRotation(heading);
    // Rotated by the heading, an Offset of (0, 0, 2) stays on the train's own z axis through
    // curves.
    transform().setPosition(train->position() + heading * Offset);
}

TRACKSIDE_COMPONENT(FollowTrain) {
    t.field("Offset", &FollowTrain::Offset);
}

}  // namespace game
