/*
 * Moves a figure along the child points of a group with a tween, and can put it back where it
 * began. awake() records the starting pose and both point lists, so it has to run before the other
 * calls. StepIn and StepOut hand a list, a duration and a delay to walk(), which hides Child when
 * the walk ends. StepOut and Reposition show Child again.
 */
#include "game/career/Passenger.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/career/FigureAnim.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// The children's order in the group becomes the order of the walk. An unset group gives an empty
// list.
std::vector<Ref<GameObject>> pointsOf(const Ref<GameObject>& group) {
    std::vector<Ref<GameObject>> points;
    if (group)
        for (const auto& child : group->children()) points.emplace_back(child.get());
    return points;
}

}  // namespace

void Passenger::awake() {
    // Local values, so Reposition puts the figure back in its place relative to its parent even
    // after the parent has moved.
    startPosition_ = transform().localPosition;
    startEuler_ = transform().localEulerAngles();
    inPath_ = pointsOf(PathGroup);
    outPath_ = pointsOf(outPathGroup);
    anim_ = Child ? Child->getComponent<engine::Animator>() : nullptr;
}

// Does not show Child itself: after a finished walk, StepOut or Reposition has to run first for
// the figure to be seen.
void Passenger::StepIn() {
    setAnim(figureanim::walking);
    walk(inPath_.get(), CustomTime ? Custom_InOutTime : boardSeconds, StepInDelay);
}

void Passenger::StepOut() {
    if (Child) Child->setActive(true);
    setAnim(figureanim::walking);
    // Jumps to the first point at once, before the delay runs, so the figure waits at the start of
    // the way out rather than at its old place.
    if (!outPath_->empty() && outPath_->front())
        transform().setPosition(outPath_->front()->transform.position());
    walk(outPath_.get(), CustomTime ? Custom_InOutTime : alightSeconds, StepoutDelay);
}

void Passenger::Reposition() {
    // A walk still under way would carry the figure off again.
    engine::Tweens::install(world()).kill(gameObject());
    setAnim(figureanim::standing);
    transform().localPosition = startPosition_.get();
    transform().setLocalEulerAngles(startEuler_.get());
    if (Child) Child->setActive(true);
}

void Passenger::walk(const std::vector<Ref<GameObject>>& points, float seconds, float delay) {
    // Positions are read at the call, not when the delay is over. Unset points are left out of the
    // path.
    std::vector<engine::Vec3> at;
    for (const auto& point : points)
        if (point) at.push_back(point->transform.position());
    auto& tweens = engine::Tweens::install(world());
    // Two tweens on one transform would pull it both ways, so a walk still running or waiting is
    // dropped first.
    tweens.kill(gameObject());
    tweens.movePath(transform(), std::move(at), seconds, engine::PathOrientation::AlongPath)
        .setDelay(delay)
        .setEase(engine::Ease::Linear)
        .onComplete([this] {
            if (Child) Child->setActive(false);
        });
}

void Passenger::setAnim(int state) {
    if (anim_.get()) figureanim::transit(*anim_.get(), state);
}

TRACKSIDE_COMPONENT(Passenger) {
    t.field("PathGroup", &Passenger::PathGroup);
    t.field("outPathGroup", &Passenger::outPathGroup);
    t.field("Child", &Passenger::Child);
    t.field("StepInDelay", &Passenger::StepInDelay);
    t.field("StepoutDelay", &Passenger::StepoutDelay);
    t.field("CustomTime", &Passenger::CustomTime);
    t.field("Custom_InOutTime", &Passenger::Custom_InOutTime);
    t.op("StepIn", &Passenger::StepIn);
    t.op("StepOut", &Passenger::StepOut);
    t.op("Reposition", &Passenger::Reposition);
    t.rule([](const Passenger& p, engine::RuleReport& r) {
        if (!p.Child) r.fail("Child", "must name the figure that walks");
        if (!p.PathGroup) r.fail("PathGroup", "must name the points of the way in");
        if (!p.outPathGroup) r.fail("outPathGroup", "must name the points of the way out");
        if (p.StepInDelay < 0) r.fail("StepInDelay", "must not be below 0");
        if (p.StepoutDelay < 0) r.fail("StepoutDelay", "must not be below 0");
        // Custom_InOutTime is read only when CustomTime is set, so its default of 0 passes
        // otherwise.
        if (p.CustomTime && p.Custom_InOutTime <= 0)
            r.fail("Custom_InOutTime", "must be above 0 with CustomTime");
    });
}

}  // namespace game
