#pragma once
// A pooled road vehicle of a traffic level. It drives its path from the entry point the controller
// chose, halts for whatever its forward ray meets (a lowered barrier, the vehicle in front) and
// drives on a moment after the way is clear, counts once when it leaves the counting line, leaves
// the road at its end, and wrecks, failing the level, when it touches a train.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class AudioSource;
class GameObject;
class PathFollower;
class WaypointPath;
}  // namespace engine

namespace game {

class VehControl : public engine::Component {
public:
    // The layer of road vehicles: one halted by another waits a little longer to drive on.
    static constexpr int vehicleLayer = 13;

    engine::Ref<engine::PathFollower> SP;
    // Degrees a wheel turns per unit driven.
    float tyreSpeed = 20;
    std::vector<engine::Ref<engine::GameObject>> Wheels;
    // The forward ray: the bits of the layers it halts for, where it starts and how far it looks.
    int detectLayers = 0;
    engine::Ref<engine::GameObject> RayPoint;
    float RayLength = 3;
    // The path to drive, written by the controller before it activates the vehicle.
    engine::Ref<engine::WaypointPath> path;
    engine::Ref<engine::GameObject> MainObject, DestroyedObj;
    engine::Ref<engine::AudioSource> Accident;

    void onEnable() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Halts the vehicle for a moment (its sensor met another vehicle).
    void StopMove();

    bool moving() const { return move.get(); }
    bool wrecked() const { return wrecked_.get(); }
    // Seconds it will wait once the way is clear.
    float stopTime() const { return StopTime.get(); }

private:
    void halt(float minWait, float maxWait);
    void leaveRoad();
    void wreck();

    engine::Transient<float> StopTime;
    engine::Transient<bool> move;
    engine::Transient<bool> ObjDone;
    engine::Transient<bool> wrecked_;
};

}  // namespace game
