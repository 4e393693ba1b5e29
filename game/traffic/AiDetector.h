#pragma once
// The sensor ahead of a road vehicle: another vehicle coming into it halts its own vehicle a moment.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class VehControl;

class AiDetector : public engine::Component {
public:
    engine::Ref<VehControl> VSc;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
