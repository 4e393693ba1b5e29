#pragma once
// Plays its object's sound when an animation event asks.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundPlayEvent : public engine::Component {
public:
    void onEnable() override;
    void PlaySound();

private:
    engine::Transient<engine::Ref<engine::AudioSource>> source_;
};

}  // namespace game
