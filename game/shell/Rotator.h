#pragma once
// Spins its object about its own axes: dir weights the axes, speed is in degrees per second.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

namespace engine {
class Transform;
}

namespace game {

class Rotator : public engine::Component {
public:
    engine::Vec3 dir{0, 1, 0};
    float speed = 100;

    void start() override;
    void update() override;

private:
    engine::Transient<engine::Transform*> target;
};

}  // namespace game
