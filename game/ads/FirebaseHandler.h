#pragma once
// The analytics start-up: 2 s after it starts it has the analytics SDK check its dependencies and,
// once they are there, switches collection on and tells the ad service that analytics is ready.
// Until then (and for the whole run if the check fails) events are dropped.

#include "engine/core/Component.h"
#include "engine/platform/AnalyticsSdk.h"

namespace game {

class FirebaseHandler : public engine::Component {
public:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::Unavailable;
    bool firebaseInitialized = false;

    void start() override;
    void wait();

private:
    void checked(engine::DependencyStatus status);
};

}  // namespace game
