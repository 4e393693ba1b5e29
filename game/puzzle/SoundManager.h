#pragma once
// The puzzle's persistent sound player: one instance for the whole run (a later one destroys
// itself), whose sources play only while the puzzle sound switch is on.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundManager : public engine::Component {
public:
    static inline engine::InstanceSlot<SoundManager> instance;

    engine::Ref<engine::AudioSource> moveTileSound;
    engine::Ref<engine::AudioSource> star1Sound;
    engine::Ref<engine::AudioSource> star2Sound;
    engine::Ref<engine::AudioSource> star3Sound;
    engine::Ref<engine::AudioSource> pathCompletedSound;
    engine::Ref<engine::AudioSource> hintSound;
    engine::Ref<engine::AudioSource> scoreSound;
    engine::Ref<engine::AudioSource> goalSound;
    engine::Ref<engine::AudioSource> music;

    // Plays the source only while the sound switch is on.
    void PlaySound(engine::AudioSource* source);
    // The live manager's source, if there is a manager.
    static void play(engine::Ref<engine::AudioSource> SoundManager::*source);

    void awake() override;
};

}  // namespace game
