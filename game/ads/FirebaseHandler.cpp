/*
 * Starts analytics in steps: a delay, a dependency check by the SDK, then collection and the flag
 * that lets sendAnalyticsEvent through. A failed check ends the sequence with a warning and leaves
 * both off.
 */
#include "game/ads/FirebaseHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

namespace {
constexpr float checkAfter = 2;
}

void FirebaseHandler::start() {
    invoke(checkAfter, [this] { wait(); });
}

void FirebaseHandler::wait() {
    auto& platform = require<engine::Platform>();
    // The answer may come on an SDK thread, so the callback only posts it. Whether this object
    // still exists is tested on the main thread, just before use.
    platform.analytics().checkAndFixDependencies(
        [main = &platform.mainThread(),
         self = engine::Ref<FirebaseHandler>(this)](engine::DependencyStatus status) {
            main->post([self, status] {
                if (self) self->checked(status);
            });
        });
}

void FirebaseHandler::checked(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        log().warning("Analytics: its dependencies are not available; no events are sent this run");
        return;
    }
    require<engine::Platform>().analytics().setCollectionEnabled(true);
    firebaseInitialized = true;
    // Raised after collection is on, because events start to flow from here.
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->Check_Firebase = true;
}

TRACKSIDE_COMPONENT(FirebaseHandler) {
    t.op("wait", &FirebaseHandler::wait);
}

}  // namespace game
