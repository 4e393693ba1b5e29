/*
 * Plays an effect when a collider tagged "Player" enters, then switches its own object off so that
 * it fires once.
 */
#include "game/career/particleScript.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void particleScript::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    if (particle) {
        particle->gameObject().setActive(true);
        particle->play();
    }
    // An effect placed below this object would go inactive with it.
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(particleScript) {
    t.field("particle", &particleScript::particle);
}

}  // namespace game
