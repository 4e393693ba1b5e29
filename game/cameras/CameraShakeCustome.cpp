#include "game/cameras/CameraShakeCustome.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/OrbitCamera.h"

namespace game {

void CameraShakeCustome::onEnable() {
    auto* tweens = world().service<engine::Tweens>();
    engine::Camera* camera = MyCam ? MyCam.get() : engine::Camera::main(world());
    if (!camera || !tweens) return;
    engine::ShakeSettings settings;
    settings.strength = engine::Vec3(0.25f);
    settings.vibrato = 3;
    settings.randomness = 90;
    settings.snapping = false;
    settings.fadeOut = true;
    engine::Transform& at = camera->transform();
    // A shake starts from where the camera stands; one begun mid-way through another would end
    // there, off home for good. The one still running ends first, back where it began.
    tweens->kill(camera->gameObject(), true);
    if (auto* orbit = camera->gameObject().getComponent<OrbitCamera>()) {
        engine::Ref<OrbitCamera> shaken = orbit;
        tweens->shake(
            at, 1.0f, settings, [shaken] { return shaken ? shaken->Shake : engine::Vec3(0); },
            [shaken](const engine::Vec3& v) {
                if (shaken) shaken->Shake = v;
            });
        return;
    }
    tweens->shakePosition(at, 1.0f, settings);
}

TRACKSIDE_COMPONENT(CameraShakeCustome) {
    t.field("MyCam", &CameraShakeCustome::MyCam);
}

}  // namespace game
