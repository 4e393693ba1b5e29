#pragma once
// A locomotive's running gear and engine sound follow the speed shown; the idle sound plays when
// the engine runs slow.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class SteamEngineWheel : public engine::Component {
public:
    // Shown speed per unit of animation speed.
    float DivideValue = 30;
    engine::Ref<engine::Animator> WheelAnim;
    engine::Ref<engine::AudioSource> EngineSound, IdleSound;

    void update() override;

    // Engine pitches below this play the idle sound.
    static constexpr float idlePitch = 0.35f;
};

}  // namespace game
