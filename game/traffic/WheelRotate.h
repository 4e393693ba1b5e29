#pragma once
// A road vehicle on a waypoint path before a crossing barrier: it waits short of a lowered
// barrier, drives on when the barrier goes up, and spins its wheels while it drives.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class PathFollower;
}  // namespace engine

namespace game {

class Movement;

class WheelRotate : public engine::Component {
public:
    engine::Ref<Movement> barrierMovement;
    std::vector<engine::Ref<engine::GameObject>> Wheels;
    bool isRotate = true;
    // Degrees per second.
    float Speed = 80;

    void awake() override;
    void update() override;

private:
    engine::Transient<engine::Ref<engine::PathFollower>> path_;
};

}  // namespace game
