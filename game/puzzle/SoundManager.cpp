/*
 * Holds the puzzle's audio sources in one object that outlives scene changes, and plays them
 * through a single check of the sound flag.
 */
#include "game/puzzle/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/puzzle/GameManager_RollBall.h"

namespace game {

void SoundManager::awake() {
    // A second manager removes its own object and returns before touching the slot, so the first
    // one stays in charge.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossLoads(gameObject());
}

void SoundManager::PlaySound(engine::AudioSource* source) {
    if (source && GameManager_RollBall::soundEnabled) source->play();
}

// The caller names a source by member pointer, as in play(&SoundManager::music), and needs no
// manager at hand; without one the call does nothing.
void SoundManager::play(engine::Ref<engine::AudioSource> SoundManager::*source) {
    if (SoundManager* manager = instance) manager->PlaySound((manager->*source).get());
}

TRACKSIDE_COMPONENT(SoundManager) {
    t.field("moveTileSound", &SoundManager::moveTileSound);
    t.field("star1Sound", &SoundManager::star1Sound);
    t.field("star2Sound", &SoundManager::star2Sound);
    t.field("star3Sound", &SoundManager::star3Sound);
    t.field("pathCompletedSound", &SoundManager::pathCompletedSound);
    t.field("hintSound", &SoundManager::hintSound);
    t.field("scoreSound", &SoundManager::scoreSound);
    t.field("goalSound", &SoundManager::goalSound);
    t.field("music", &SoundManager::music);
}

}  // namespace game
