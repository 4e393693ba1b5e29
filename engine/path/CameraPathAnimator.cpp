/*
 * Moves an object along a smoothed curve by elapsed time. rewind() builds the curve from targets
 * or points, and must succeed before anything can play; update() then adds frame time and place()
 * turns the time into a distance, position and facing. Changes to targets or points show up at the
 * next rewind, while duration and speed are read afresh each time.
 */
#include "engine/path/CameraPathAnimator.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/path/Facing.h"

namespace engine {

float CameraPathAnimator::flightDuration() const {
    // A positive duration wins over speed. With duration 0, a curve 30 units long at speed 5 takes
    // 6 seconds.
    if (duration > 0) return duration;
    return speed > 0 ? curve_->length() / speed : 0;
}

bool CameraPathAnimator::buildPath() {
    std::vector<Vec3> route;
    if (targets.empty()) {
        route = points;
    } else {
        // Empty references are left out, so the route can come out empty even when targets has
        // entries; it does not fall back to points.
        for (const auto& target : targets)
            if (target) route.push_back(target->transform.position());
    }
    curve_ = smoothPolyline(route);
    built_ = !curve_->empty();
    if (!built_.get()) log().error(describe() + ": has no points to fly along");
    return built_.get();
}

void CameraPathAnimator::rewind() {
    playing_ = false;
    elapsed_ = 0;
    if (buildPath()) place();
}

void CameraPathAnimator::play() {
    // A finished flight has elapsed_ equal to its duration, so playing again starts over; a paused
    // one is below it and carries on.
    if (!built_.get() || elapsed_.get() >= flightDuration()) rewind();
    playing_ = built_.get();
}

void CameraPathAnimator::pause() {
    playing_ = false;
}

void CameraPathAnimator::awake() {
    if (playOnAwake) {
        rewind();
        play();
    }
}

void CameraPathAnimator::update() {
    if (!playing_.get()) return;
    elapsed_.get() += time().deltaTime;
    const bool ended = elapsed_.get() >= flightDuration();
    // Clamping puts the last placement exactly on the end of the curve, however long the frame
    // was.
    if (ended) elapsed_ = flightDuration();
    place();
    if (!ended) return;
    // Cleared before the actions and listeners run, so one that calls play() starts a new flight
    // that stays running.
    playing_ = false;
    performActions(onPathEnd, *this);
    endListeners_.call();
}

void CameraPathAnimator::place() {
    const float total = flightDuration();
    // Time maps evenly to distance: 2 seconds into a 5 second flight over 20 units is 8 units
    // along. A flight of no duration goes straight to the end, which also avoids dividing by zero.
    const float distance = total > 0 ? curve_->length() * (elapsed_.get() / total) : curve_->length();
    Transform& self = transform();
    self.setPosition(curve_->pointAt(distance));
    if (lookAt) {
        self.lookAt(lookAt->transform.position());
    } else {
        faceAlong(self, curve_->directionAt(distance));
    }
}

TRACKSIDE_COMPONENT(CameraPathAnimator) {
    t.field("Targets", &CameraPathAnimator::targets);
    t.field("Points", &CameraPathAnimator::points);
    t.field("Duration", &CameraPathAnimator::duration);
    t.field("Speed", &CameraPathAnimator::speed);
    t.field("PlayOnAwake", &CameraPathAnimator::playOnAwake);
    t.field("LookAt", &CameraPathAnimator::lookAt);
    t.field("OnPathEnd", &CameraPathAnimator::onPathEnd);
    t.op("Rewind", &CameraPathAnimator::rewind);
    t.op("Play", &CameraPathAnimator::play);
    t.op("Pause", &CameraPathAnimator::pause);
    t.rule([](const CameraPathAnimator& a, RuleReport& r) {
        if (a.duration < 0) r.fail("Duration", "must not be below 0");
        if (a.duration == 0 && a.speed <= 0) r.fail("Speed", "must be above 0 when Duration is 0");
        if (a.targets.empty() && a.points.empty())
            r.fail("Points", "must not be empty when there are no Targets");
    });
}

}  // namespace engine
