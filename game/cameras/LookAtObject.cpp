/*
 * Turns this object each frame towards the target's current world position; without a target its
 * rotation is left alone.
 */
#include "game/cameras/LookAtObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void LookAtObject::update() {
    if (TargetObject) transform().lookAt(TargetObject->transform.position());
}

TRACKSIDE_COMPONENT(LookAtObject) {
    t.field("TargetObject", &LookAtObject::TargetObject);
}

}  // namespace game
