#pragma once
// A button's way to the scene's ad service: found when the object is created.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MediationHandler;

class AdsHandler : public engine::Component {
public:
    engine::Ref<MediationHandler> mediationHandler;

    void awake() override;
    void showAD();
};

}  // namespace game
