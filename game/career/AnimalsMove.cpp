#include "game/career/AnimalsMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"

namespace game {

void AnimalsMove::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    // The herd runs once; a train coming back after reversing finds the volume spent.
    if (auto* volume = gameObject().getComponent<engine::Collider>()) volume->setEnabled(false);
    for (auto& animal : Animals) {
        if (!animal) continue;
        animal->setTrigger("Move");
        if (auto* path = animal->gameObject().getComponent<engine::PathFollower>()) path->startFollowing();
    }
}

TRACKSIDE_COMPONENT(AnimalsMove) {
    t.field("Animals", &AnimalsMove::Animals);
}

}  // namespace game
