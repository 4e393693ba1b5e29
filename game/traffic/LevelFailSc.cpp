/*
 * Turns a collision with an object tagged "Station" into a failed level; while there is no
 * TrafficManager instance, only the log line is written.
 */
#include "game/traffic/LevelFailSc.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/traffic/TrafficManager.h"

namespace game {

void LevelFailSc::onCollisionEnter(engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != "Station") return;
    log().info("ObstacleDetected");
    if (TrafficManager* level = TrafficManager::Instance) level->LevelFailedFun();
}

TRACKSIDE_COMPONENT(LevelFailSc) {}

}  // namespace game
