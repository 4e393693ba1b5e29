/*
 * Spins the wheels while isRotate is set and, each frame, reads the barrier's isMouseUp to resume
 * or pause the path follower on its own object. Pausing also clears isRotate, and a raised barrier
 * sets it again. Without a barrier, update does nothing beyond the spinning.
 */
#include "game/traffic/WheelRotate.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "game/traffic/Movement.h"

namespace game {

namespace {
// A lowered barrier holds the vehicle in this band of distance; nearer it is already through.
constexpr float waitNearest = 3.5f;
constexpr float waitFarthest = 7;
}  // namespace

void WheelRotate::awake() {
    path_ = gameObject().getComponent<engine::PathFollower>();
}

void WheelRotate::update() {
    if (isRotate) {
        const float turn = Speed * world().time().deltaTime;
        for (auto& wheel : Wheels)
            if (wheel) wheel->transform.rotate({turn, 0, 0});
    }
    if (!barrierMovement) return;
    if (barrierMovement->isMouseUp) {
        if (path_.get()) path_.get()->resume();
        isRotate = true;
        return;
    }
    const float distance = glm::distance(transform().position(), barrierMovement->transform().position());
    // With the barrier lowered, a vehicle at distance 5 is paused, one at 8 keeps driving until it
    // comes within 7, and one at 3 carries on.
    if (distance <= waitFarthest && distance >= waitNearest) {
        if (path_.get()) path_.get()->pause();
        isRotate = false;
    }
}

TRACKSIDE_COMPONENT(WheelRotate) {
    t.field("barrierMovement", &WheelRotate::barrierMovement);
    t.field("Wheels", &WheelRotate::Wheels);
    t.field("isRotate", &WheelRotate::isRotate);
    t.field("Speed", &WheelRotate::Speed);
}

}  // namespace game
