/*
 * Swaps a vehicle for its wreck on contact with the player or a train body, then fails the level
 * through PlayedLevel after a delay.
 */
#include "game/traffic/TrafficTouchLevelFail.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/level/PlayedLevel.h"
#include "game/rail/TrainBody.h"

namespace game {

namespace {
constexpr float failDelay = 2;
}

void TrafficTouchLevelFail::onCollisionEnter(engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject;
    // Once the first hit has deactivated this object, further contacts end here, so one wreck does
    // not book LevelFail() twice.
    if (!other || !gameObject().activeInHierarchy()) return;
    // Either sign is enough: the "Player" tag or a TrainBody component.
    if (other->tag != "Player" && !other->getComponent<TrainBody>()) return;
    if (DestroyedObject) DestroyedObject->setActive(true);
    gameObject().setActive(false);
    // The delayed call outlives the deactivation.
    invoke(failDelay, [this] { LevelFail(); });
}

void TrafficTouchLevelFail::LevelFail() {
    if (PlayedLevel::instance) PlayedLevel::instance->LevelFail();
}

TRACKSIDE_COMPONENT(TrafficTouchLevelFail) {
    t.field("DestroyedObject", &TrafficTouchLevelFail::DestroyedObject);
    t.op("LevelFail", &TrafficTouchLevelFail::LevelFail);
}

}  // namespace game
