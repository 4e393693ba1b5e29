/*
 * Reads GameManager's TrainSpeed each frame, taking 0 without an instance, and derives the wheel
 * animation's speed, the engine pitch and the idle sound from it.
 */
#include "game/career/SteamEngineWheel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"

namespace game {

void SteamEngineWheel::update() {
    const float speed = GameManager::instance ? float(GameManager::instance->TrainSpeed) : 0.0f;
    if (WheelAnim) WheelAnim->setSpeed(speed / DivideValue);
    // Speed 90 gives pitch 1 and 45 gives 0.5. The idle sound plays below 0.35 * 90 = 31.5.
    const float pitch = speed / 90;
    if (EngineSound) EngineSound->pitch = pitch;
    if (!IdleSound) return;
    if (pitch < idlePitch) {
        // Runs every frame, so play() is called only when the sound is silent.
        if (!IdleSound->isPlaying()) IdleSound->play();
    } else if (IdleSound->isPlaying()) {
        IdleSound->stop();
    }
}

TRACKSIDE_COMPONENT(SteamEngineWheel) {
    t.field("DivideValue", &SteamEngineWheel::DivideValue);
    t.field("WheelAnim", &SteamEngineWheel::WheelAnim);
    t.field("EngineSound", &SteamEngineWheel::EngineSound);
    t.field("IdleSound", &SteamEngineWheel::IdleSound);
    t.rule([](const SteamEngineWheel& w, engine::RuleReport& r) {
        // update() divides by this value.
        if (w.DivideValue <= 0) r.fail("DivideValue", "must be above 0");
    });
}

}  // namespace game
