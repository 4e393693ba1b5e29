/*
 * Offers the scene one operation that ends the camera's animation and writes a fixed position and
 * rotation.
 */
#include "game/shell/transformingCamPos.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void transformingCamPos::transformingPosition() {
    // Disabled first, since an animation still running could overwrite the pose set below.
    if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->setEnabled(false);
    transform().setPosition({187.79f, 237.11f, 725.67f});
    transform().setEulerAngles({8.183001f, 194.366f, 360.131f});
}

TRACKSIDE_COMPONENT(transformingCamPos) {
    t.op("transformingPosition", &transformingCamPos::transformingPosition);
}

}  // namespace game
