#pragma once
// Turns its object about the vertical axis at 100 degrees per second, keeping its tilt.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

namespace game {

class Rotate : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    engine::Transient<engine::Vec3> angle;
};

}  // namespace game
