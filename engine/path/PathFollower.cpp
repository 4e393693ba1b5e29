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

void PathFollower::setPath(WaypointPath& path) {
    Path = &path;
    Points.clear();
}

void PathFollower::setPath(const GameObject& pathObject) {
    setPath(childPositions(pathObject));
}

void PathFollower::setPath(std::vector<Vec3> points) {
    Path = nullptr;
    Points = std::move(points);
}

std::vector<Vec3> PathFollower::pathPoints() const {
    return Path ? Path->points() : Points;
}

void PathFollower::startFollowing() {
    stop();
    std::vector<Vec3> points = pathPoints();
    if (StartPoint < 0 || StartPoint >= int(points.size())) {
        log().error(describe() + ": start point " + std::to_string(StartPoint) + " is outside the path of " +
                    std::to_string(points.size()) + " waypoints");
        return;
    }
    run_ = std::move(points);
    transform().setPosition(run_.get()[std::size_t(StartPoint)]);
    target_ = StartPoint;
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
    if (PlayOnStart) startFollowing();
}

void PathFollower::fixedUpdate() {
    if (moving_.get() && Speed > 0) travel(Speed * time().deltaTime);
}

void PathFollower::travel(float distance) {
    const int count = int(run_->size());
    if (Loop) {
        // Whole laps change nothing; dropping them bounds the walk below (and a lap of no length
        // would never use the distance up).
        float lap = 0;
        for (int i = 0; i < count; ++i)
            lap += glm::length(run_.get()[std::size_t((i + 1) % count)] - run_.get()[std::size_t(i)]);
        if (lap <= 0) return;
        distance = std::fmod(distance, lap);
    }
    Vec3 position = transform().position();
    while (moving_.get()) {
        const Vec3 goal = run_.get()[std::size_t(target_.get())];
        const Vec3 toGoal = goal - position;
        const float gap = glm::length(toGoal);
        if (gap > 0 && FaceAlongPath) faceAlong(transform(), toGoal);
        if (gap > distance) {
            position += toGoal * (distance / gap);
            break;
        }
        position = goal;
        distance -= gap;
        if (target_.get() + 1 < count) {
            ++target_.get();
        } else if (Loop) {
            target_ = 0;
        } else {
            transform().setPosition(position);
            arrive();
            return;
        }
    }
    transform().setPosition(position);
}

void PathFollower::arrive() {
    moving_ = false;
    run_->clear();
    performActions(OnPathEnd, *this);
    endListeners_.call();
}

TRACKSIDE_COMPONENT(PathFollower) {
    t.field("Path", &PathFollower::Path);
    t.field("Points", &PathFollower::Points);
    t.field("StartPoint", &PathFollower::StartPoint);
    t.field("Speed", &PathFollower::Speed);
    t.field("FaceAlongPath", &PathFollower::FaceAlongPath);
    t.field("Loop", &PathFollower::Loop);
    t.field("PlayOnStart", &PathFollower::PlayOnStart);
    t.field("OnPathEnd", &PathFollower::OnPathEnd);
    t.op("StartFollowing", &PathFollower::startFollowing);
    t.op("Pause", &PathFollower::pause);
    t.op("Resume", &PathFollower::resume);
    t.op("Stop", &PathFollower::stop);
    t.op("SetSpeed", &PathFollower::setSpeed);
    t.op("SetStartPoint", &PathFollower::setStartPoint);
    t.rule([](const PathFollower& f, RuleReport& r) {
        if (f.Speed < 0) r.fail("Speed", "must not be below 0");
        if (f.StartPoint < 0) r.fail("StartPoint", "must not be below 0");
    });
}

}  // namespace engine
