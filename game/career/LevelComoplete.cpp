/*
 * The first entry by an object tagged "Player" schedules two calls: the accelerator goes to 0
 * after 1.5 s and the level completes after 3 s.
 */
#include "game/career/LevelComoplete.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/career/GameManager.h"

namespace game {

namespace {
constexpr float throttleOffSeconds = 1.5f;
constexpr float completeSeconds = 3;
}  // namespace

void LevelComoplete::onTriggerEnter(engine::Collider& other) {
    // Once keeps a later entry from scheduling both calls again.
    if (Once.get() || other.gameObject().tag != "Player") return;
    Once = true;
    log().info("Level Complete");
    invoke(throttleOffSeconds, [] {
        // Looked up when the call runs, since the instance may have changed by then.
        if (GameManager::instance) GameManager::instance->setAccelerator(0);
    });
    invoke(completeSeconds, [] {
        if (GameManager::instance) GameManager::instance->LevelComplete();
    });
}

TRACKSIDE_COMPONENT(LevelComoplete) {}

}  // namespace game
