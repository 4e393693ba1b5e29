/*
 * Looks up the object's audio source at each enable and keeps it for PlaySound, which does nothing
 * when there is none.
 */
#include "game/shell/SoundPlayEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void SoundPlayEvent::onEnable() {
    source_ = gameObject().getComponent<engine::AudioSource>();
}

void SoundPlayEvent::PlaySound() {
    if (source_.get()) source_.get()->play();
}

TRACKSIDE_COMPONENT(SoundPlayEvent) {
    t.op("PlaySound", &SoundPlayEvent::PlaySound);
}

}  // namespace game
