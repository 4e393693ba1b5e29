#pragma once
// A train of a traffic level (and the main menu's train on show): each time it is activated it runs
// the other way along the line, with the arrival indicator of that way shown; at the end of the
// line it goes, and comes back after a pause of a whole 3 to 11 s.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class PathFollower;
class WaypointPath;
}  // namespace engine

namespace game {

class Traincontrol : public engine::Component {
public:
    engine::Ref<engine::PathFollower> Sp;
    // The path of the run under way, and the two directions (the traffic controller sets them).
    engine::Ref<engine::WaypointPath> Path;
    engine::Ref<engine::WaypointPath> p1, p2;
    // Carried; the follower's own speed is the train's.
    float Speed = 0;
    // Seconds between leaving the line and the next run.
    float RepeatTime = 5;
    // Arrival indicators of p1 and p2; either may be missing.
    engine::Ref<engine::GameObject> Dir1, Dir2;
    // Runs outside a traffic level: the pause between runs is the scene's.
    bool MainMenu = false;

    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;

    void OnTrain();

    // The next run takes p1.
    bool firstSight() const { return FirstSight.get(); }

private:
    engine::Transient<bool, true> FirstSight;
};

}  // namespace game
