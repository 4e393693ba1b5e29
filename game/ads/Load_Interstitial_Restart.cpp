/*
 * Reloads the gameplay scene as soon as the object is enabled; both scene operations lead to the
 * same restart.
 */
#include "game/ads/Load_Interstitial_Restart.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace game {

void Load_Interstitial_Restart::onEnable() {
    RestartLevel();
}

void Load_Interstitial_Restart::skip() {
    RestartLevel();
}

void Load_Interstitial_Restart::RestartLevel() {
    // The panel may open while the level is paused at scale 0, so time runs again before the load.
    world().time().setTimeScale(1);
    require<engine::SceneManager>().loadScene("GamePlay");
}

TRACKSIDE_COMPONENT(Load_Interstitial_Restart) {
    t.op("skip", &Load_Interstitial_Restart::skip);
    t.op("RestartLevel", &Load_Interstitial_Restart::RestartLevel);
}

}  // namespace game
