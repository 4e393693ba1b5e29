#include "engine/path/CameraPathAnimator.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/path/Facing.h"

namespace engine {

float CameraPathAnimator::duration() const {
    if (Duration > 0) return Duration;
    return Speed > 0 ? curve_->length() / Speed : 0;
}

bool CameraPathAnimator::buildPath() {
    std::vector<Vec3> points;
    if (Targets.empty()) {
        points = Points;
    } else {
        for (const auto& target : Targets)
            if (target) points.push_back(target->transform.position());
    }
    curve_ = smoothPolyline(points);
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
    if (!built_.get() || elapsed_.get() >= duration()) rewind();
    playing_ = built_.get();
}

void CameraPathAnimator::pause() {
    playing_ = false;
}

void CameraPathAnimator::awake() {
    if (PlayOnAwake) {
        rewind();
        play();
    }
}

void CameraPathAnimator::update() {
    if (!playing_.get()) return;
    elapsed_.get() += time().deltaTime;
    const bool ended = elapsed_.get() >= duration();
    if (ended) elapsed_ = duration();
    place();
    if (!ended) return;
    playing_ = false;
    performActions(OnPathEnd, *this);
    endListeners_.call();
}

void CameraPathAnimator::place() {
    const float total = duration();
    const float distance = total > 0 ? curve_->length() * (elapsed_.get() / total) : curve_->length();
    Transform& self = transform();
    self.setPosition(curve_->pointAt(distance));
    if (LookAt) {
        self.lookAt(LookAt->transform.position());
    } else {
        faceAlong(self, curve_->directionAt(distance));
    }
}

TRACKSIDE_COMPONENT(CameraPathAnimator) {
    t.field("Targets", &CameraPathAnimator::Targets);
    t.field("Points", &CameraPathAnimator::Points);
    t.field("Duration", &CameraPathAnimator::Duration);
    t.field("Speed", &CameraPathAnimator::Speed);
    t.field("PlayOnAwake", &CameraPathAnimator::PlayOnAwake);
    t.field("LookAt", &CameraPathAnimator::LookAt);
    t.field("OnPathEnd", &CameraPathAnimator::OnPathEnd);
    t.op("Rewind", &CameraPathAnimator::rewind);
    t.op("Play", &CameraPathAnimator::play);
    t.op("Pause", &CameraPathAnimator::pause);
    t.rule([](const CameraPathAnimator& a, RuleReport& r) {
        if (a.Duration < 0) r.fail("Duration", "must not be below 0");
        if (a.Duration == 0 && a.Speed <= 0) r.fail("Speed", "must be above 0 when Duration is 0");
        if (a.Targets.empty() && a.Points.empty())
            r.fail("Points", "must not be empty when there are no Targets");
    });
}

}  // namespace engine
