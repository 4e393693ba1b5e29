#pragma once
// Spins its object about its own z axis, two turns a second (wheels, rotors).

#include "engine/core/Component.h"

namespace game {

class WheelRotation : public engine::Component {
public:
    static constexpr float degreesPerSecond = 720;

    void update() override;
};

}  // namespace game
