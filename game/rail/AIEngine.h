#pragma once
// A computer train's locomotive meeting the trackside triggers: stop, hide the train, or turn the
// crossing signal green.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class AITrainController;

class AIEngine : public engine::Component {
public:
    engine::Ref<AITrainController> aiTraincontroller;
    // The junction spawner that owns this train; written by the spawner.
    int SpawnerIndex = 0;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
