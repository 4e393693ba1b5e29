#pragma once
// A speed-limit volume: entering it sets the limit in force; its board shows the number.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class SpeedZone : public engine::Component {
public:
    int Limit = 100;
    engine::Ref<engine::GameObject> SpeedText;

    void start() override;
};

}  // namespace game
