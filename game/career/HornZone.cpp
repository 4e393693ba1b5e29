/*
 * CloseGates starts one 5 s tween for each gate that is set, and a missing gate does not keep the
 * other from closing.
 */
#include "game/career/HornZone.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float closeSeconds = 5;

void closeGate(engine::Tweens& tweens, engine::GameObject* gate) {
    if (!gate) return;
    // Starting from the current angles keeps x and y: a gate at (0, 90, 70) is sent to (0, 90, 0).
    engine::Vec3 euler = gate->transform.localEulerAngles();
    euler.z = 0;
    tweens.localRotate(gate->transform, euler, closeSeconds);
}

}  // namespace

void HornZone::CloseGates() {
    auto& tweens = engine::Tweens::install(world());
    closeGate(tweens, Gate1.get());
    closeGate(tweens, Gate2.get());
}

TRACKSIDE_COMPONENT(HornZone) {
    t.field("Gate1", &HornZone::Gate1);
    t.field("Gate2", &HornZone::Gate2);
    t.op("CloseGates", &HornZone::CloseGates);
}

}  // namespace game
