#pragma once
// Shows another object whenever this one is shown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class OnAd : public engine::Component {
public:
    engine::Ref<engine::GameObject> AdObject;

    void onEnable() override;
};

}  // namespace game
