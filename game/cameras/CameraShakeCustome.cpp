#include "game/cameras/CameraShakeCustome.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {

void CameraShakeCustome::onEnable() {
    auto* tweens = world().service<engine::Tweens>();
    if (!MyCam || !tweens) return;
    engine::ShakeSettings settings;
    settings.strength = engine::Vec3(0.25f);
    settings.vibrato = 3;
    settings.randomness = 90;
    settings.snapping = false;
    settings.fadeOut = true;
    tweens->shakePosition(MyCam->transform(), 1.0f, settings);
}

TRACKSIDE_COMPONENT(CameraShakeCustome) {
    t.field("MyCam", &CameraShakeCustome::MyCam);
}

}  // namespace game
