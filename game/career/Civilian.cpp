/*
 * Copies initAnim into the animator's CurAnim integer once, at start; an object without its own
 * animator is left alone.
 */
#include "game/career/Civilian.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void Civilian::start() {
    if (auto* anim = gameObject().getComponent<engine::Animator>()) anim->setInteger("CurAnim", initAnim);
}

TRACKSIDE_COMPONENT(Civilian) {
    t.field("initAnim", &Civilian::initAnim);
}

}  // namespace game
