/*
 * An entry switches col off, plays the sound and switches col on again 6 s later.
 */
#include "game/career/HornPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {
constexpr float restSeconds = 6;
}

void HornPlay::onTriggerEnter(engine::Collider&) {
    // With col unset nothing is switched off, so each entry plays the horn.
    if (col) col->setEnabled(false);
    if (Horn) Horn->play();
    invoke(restSeconds, [this] {
        if (col) col->setEnabled(true);
    });
}

TRACKSIDE_COMPONENT(HornPlay) {
    t.field("Horn", &HornPlay::Horn);
    t.field("col", &HornPlay::col);
}

}  // namespace game
