/*
 * Walks an object through waypoints at constant speed in fixed steps. startFollowing() copies the
 * chosen waypoints into run_, and from there travel() spends each step's distance against that
 * copy until arrive() ends the run. moving_ and paused_ are never both set: pausing swaps one for
 * the other, and stopping clears both.
 */
#include "engine/path/PathFollower.h"

#include <cmath>
#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/path/Facing.h"
#include "engine/path/WaypointPath.h"

namespace engine {

void PathFollower::setPath(WaypointPath& waypointPath) {
    path = &waypointPath;
    points.clear();
}

void PathFollower::setPath(const GameObject& pathObject) {
    setPath(childPositions(pathObject));
}

void PathFollower::setPath(std::vector<Vec3> waypoints) {
    // The path reference takes precedence in pathPoints(), so it has to be cleared for these
    // waypoints to be used.
    path = nullptr;
    points = std::move(waypoints);
}

std::vector<Vec3> PathFollower::pathPoints() const {
    return path ? path->points() : points;
}

void PathFollower::startFollowing() {
    // Stopping first means a start that fails below leaves the object at rest, with the old run
    // gone.
    stop();
    std::vector<Vec3> route = pathPoints();
    // An empty route is caught here too, since start point 0 is not below a size of 0.
    if (startPoint < 0 || startPoint >= int(route.size())) {
        log().error(describe() + ": start point " + std::to_string(startPoint) + " is outside the path of " +
                    std::to_string(route.size()) + " waypoints");
        return;
    }
    run_ = std::move(route);
    transform().setPosition(run_.get()[std::size_t(startPoint)]);
    // The first target is the waypoint the object already stands on; its gap is zero, so the first
    // step passes it at no cost and heads for the next.
    target_ = startPoint;
    moving_ = true;
}

void PathFollower::pause() {
    if (!moving_.get()) return;
    moving_ = false;
    paused_ = true;
}

void PathFollower::resume() {
    if (!paused_.get()) return;
    paused_ = false;
    moving_ = true;
}

void PathFollower::stop() {
    moving_ = false;
    paused_ = false;
    run_->clear();
}

void PathFollower::start() {
    if (playOnStart) startFollowing();
}

void PathFollower::fixedUpdate() {
    // At speed 0 the object stands still but still counts as moving, so raising the speed later
    // carries on the run.
    if (moving_.get() && speed > 0) travel(speed * time().deltaTime);
}

void PathFollower::travel(float distance) {
    const int count = int(run_->size());
    if (loop) {
        // Whole laps change nothing; dropping them bounds the walk below (and a lap of no length
        // would never use the distance up).
        float lap = 0;
        // The modulo adds the closing leg from the last waypoint to the first. Around a square of
        // side 10 the lap is 40, so a step of 45 is cut to 5.
        for (int i = 0; i < count; ++i)
            lap += glm::length(run_.get()[std::size_t((i + 1) % count)] - run_.get()[std::size_t(i)]);
        if (lap <= 0) return;
        distance = std::fmod(distance, lap);
    }
    Vec3 position = transform().position();
    // One step may pass several waypoints. With distance 3 and a gap of 1, the waypoint is reached
    // and the remaining 2 go towards the next, so corners cost no speed.
    while (moving_.get()) {
        const Vec3 goal = run_.get()[std::size_t(target_.get())];
        const Vec3 toGoal = goal - position;
        const float gap = glm::length(toGoal);
        if (gap > 0 && faceAlongPath) faceAlong(transform(), toGoal);
        if (gap > distance) {
            position += toGoal * (distance / gap);
            break;
        }
        position = goal;
        distance -= gap;
        if (target_.get() + 1 < count) {
            ++target_.get();
        } else if (loop) {
            target_ = 0;
        } else {
            // The object is placed before arrive() so that end actions see it on the last
            // waypoint. Returning right after keeps the line below the loop from overwriting a
            // position those actions may have set.
            transform().setPosition(position);
            arrive();
            return;
        }
    }
    transform().setPosition(position);
}

void PathFollower::arrive() {
    // The run is cleared before actions and listeners are called, so one of them can call
    // startFollowing() without its new run being wiped.
    moving_ = false;
    run_->clear();
    performActions(onPathEnd, *this);
    endListeners_.call();
}

TRACKSIDE_COMPONENT(PathFollower) {
    t.field("Path", &PathFollower::path);
    t.field("Points", &PathFollower::points);
    t.field("StartPoint", &PathFollower::startPoint);
    t.field("Speed", &PathFollower::speed);
    t.field("FaceAlongPath", &PathFollower::faceAlongPath);
    t.field("Loop", &PathFollower::loop);
    t.field("PlayOnStart", &PathFollower::playOnStart);
    t.field("OnPathEnd", &PathFollower::onPathEnd);
    t.op("StartFollowing", &PathFollower::startFollowing);
    t.op("Pause", &PathFollower::pause);
    t.op("Resume", &PathFollower::resume);
    t.op("Stop", &PathFollower::stop);
    t.op("SetSpeed", &PathFollower::setSpeed);
    t.op("SetStartPoint", &PathFollower::setStartPoint);
    t.rule([](const PathFollower& f, RuleReport& r) {
        if (f.speed < 0) r.fail("Speed", "must not be below 0");
        if (f.startPoint < 0) r.fail("StartPoint", "must not be below 0");
    });
}

}  // namespace engine
