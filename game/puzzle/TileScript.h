#pragma once
// A simple follower: each frame it moves half of the remaining way to targetPosition.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class TileScript : public engine::Component {
public:
    engine::Vec3 targetPosition{0, 0, 0};
    int number = 0;

    void awake() override;
    void update() override;
};

}  // namespace game
