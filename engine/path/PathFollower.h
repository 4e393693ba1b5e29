#pragma once
// Moves its object along waypoints at a constant speed, turning it to face the way it goes.
//
// Motion runs in fixed steps (0.02 s of scaled time), like the physics it meets at crossings and
// triggers, so a run ends the same whatever the frame rate; it stands still while time is scaled to 0.
//
//   follower.setPath(*spawn.path);      // or setPath(points) / setPath(pathObject)
//   follower.setStartPoint(2);          // first waypoint to stand on
//   follower.setSpeed(5);
//   follower.startFollowing();          // pause() / resume() keep the place; stop() forgets it
//   follower.addPathEndListener([this] { ... });
//
// Scene data: "Path" (a WaypointPath), "Points" (used when there is no Path), "StartPoint", "Speed",
// "FaceAlongPath", "Loop", "PlayOnStart", "OnPathEnd" (click actions). Path wins over Points.

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {

class GameObject;
class WaypointPath;

class PathFollower final : public Component {
public:
    Ref<WaypointPath> path;
    std::vector<Vec3> points;
    int startPoint = 0;
    // World units per second.
    float speed = 5;
    bool faceAlongPath = true;
    // After the last waypoint, go on to the first one and round again; the end event never fires.
    bool loop = false;
    bool playOnStart = false;
    // Performed when the last waypoint is reached.
    std::vector<ClickAction> onPathEnd;

    // The next startFollowing() uses this path; a follower on its way keeps its current run.
    void setPath(WaypointPath& waypointPath);
    // The children of pathObject, in order, are the waypoints (their positions now).
    void setPath(const GameObject& pathObject);
    void setPath(std::vector<Vec3> waypoints);
    void setStartPoint(int index) { startPoint = index; }
    void setSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

    // Puts the object on waypoint `startPoint` and sets off towards the next one. A start point outside
    // the path is logged as an error and nothing moves.
    void startFollowing();
    // Stands still, keeping its place on the path.
    void pause();
    // Goes on from where pause() left it; nothing when it was stopped, never started or at the end.
    void resume();
    // Stands still and forgets the run; only startFollowing() moves it again.
    void stop();
    bool isMoving() const { return moving_.get(); }
    bool isPaused() const { return paused_.get(); }
    // Index of the waypoint being approached (the last one once the end is reached).
    int targetPoint() const { return target_.get(); }

    // Runs after the `onPathEnd` actions, each time the end is reached.
    void addPathEndListener(std::function<void()> listener) { endListeners_.add(std::move(listener)); }
    void removePathEndListeners() { endListeners_.clear(); }

    void start() override;
    void fixedUpdate() override;

private:
    std::vector<Vec3> pathPoints() const;
    // Moves `distance` along the run, arriving at the end if it gets there.
    void travel(float distance);
    void arrive();

    ListenerList<> endListeners_;
    Transient<std::vector<Vec3>> run_;
    Transient<int> target_;
    Transient<bool> moving_;
    Transient<bool> paused_;
};

}  // namespace engine
