#pragma once
// A pedestrian walking from waypoint to waypoint: it eases toward Target, and each "Finish"
// volume it walks into hands it the next waypoint (back to the first after the last).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class People : public engine::Component {
public:
    // Seconds the easing toward the target takes.
    static constexpr float smoothSeconds = 5;

    std::vector<engine::Ref<engine::GameObject>> Waypoints;
    int indexValue = 0;
    engine::Ref<engine::GameObject> Target;
    // Degrees per second.
    float Rotationspeed = 5;
    bool StopHere = false;

    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    // For scene events.
    void StopHim();
    void MoveHim();

private:
    engine::Transient<engine::Vec3> velocity_;
    engine::Transient<engine::Ref<engine::Animator>> anim_;
};

}  // namespace game
