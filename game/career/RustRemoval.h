#pragma once
// The wash bay: makes the train materials fully rusty and dirty when it appears, washes them off
// on a scene event, and starts the brushes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/DustEffect.h"

namespace game {

class RustRemoval : public engine::Component {
public:
    // Material names.
    std::vector<std::string> TrainMaterials;
    DustEffect dustEffect;
    // The bay's moving parts, switched off until EnableScripts.
    std::vector<engine::Ref<engine::Component>> RotaionSc;

    void onEnable() override;

    // For scene events.
    void SlowRemoveDustEffectStart();
    void EnableScripts();
};

}  // namespace game
