#include "game/cameras/CameraShake.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void CameraShake::start() {
    originalPosition_ = transform().localPosition;
    camera_ = engine::Camera::main(world());
}

engine::Vec3 CameraShake::randomInUnitSphere() {
    // Drawn from the world's seeded generator, so a run replays with the same shake.
    engine::Random& random = world().random();
    for (;;) {
        const engine::Vec3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

void CameraShake::lateUpdate() {
    const auto* input = world().service<engine::Input>();
    if (input && input->keyDown(engine::Key::Q)) shake = shakeStrength;
    if (!camera_.get() || shake <= 0) return;
    engine::Vec3& position = camera_.get()->transform().localPosition;
    position = originalPosition_.get() + randomInUnitSphere() * shake;
    shake = std::max(0.0f, shake - time().deltaTime * shakeStrength);
    // Back home once, as the shake runs out: held there every frame, the camera could not take
    // a one-off jolt (CameraShakeCustome) between shakes.
    if (shake <= 0) position = originalPosition_.get();
}

TRACKSIDE_COMPONENT(CameraShake) {
    t.field("shakeStrength", &CameraShake::shakeStrength);
    t.field("shake", &CameraShake::shake);
    t.rule([](const CameraShake& c, engine::RuleReport& r) {
        if (c.shakeStrength < 0) r.fail("shakeStrength", "must not be below 0");
    });
}

}  // namespace game
