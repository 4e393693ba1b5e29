#pragma once
// Spins its object about its own x axis, two turns per second (wheels, fans).

#include "engine/core/Component.h"

namespace game {

class ROTATE : public engine::Component {
public:
    void update() override;
};

}  // namespace game
