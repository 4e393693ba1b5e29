#pragma once
// Fails the traffic level when its object runs into a station.

#include "engine/core/Component.h"

namespace game {

class LevelFailSc : public engine::Component {
public:
    void onCollisionEnter(engine::Collision& collision) override;
};

}  // namespace game
