/*
 * Eases a figure toward Target in fixed steps and turns it at a capped rate. onEnable places it at
 * the waypoint that indexValue names, and touching a Finish trigger advances the index and
 * replaces Target. StopHim and MoveHim set StopHere, which fixedUpdate checks before moving.
 */
#include "game/career/People.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/career/Steering.h"

namespace game {

void People::onEnable() {
    anim_ = gameObject().getComponent<engine::Animator>();
    // An index outside the list or an unset entry leaves the figure where it is. Target is not set
    // here, so the first goal is the one in its field.
    if (indexValue >= 0 && indexValue < int(Waypoints.size()) && Waypoints[indexValue])
        transform().setPosition(Waypoints[indexValue]->transform.position());
    if (anim_.get()) anim_.get()->play("Walk");
}

void People::fixedUpdate() {
    if (!Target || StopHere) return;
    const float step = time().deltaTime;
    transform().setPosition(smoothDamp(transform().position(), Target->transform.position(), velocity_.get(),
                                       smoothSeconds, step));
    // Takes on the target's own rotation, not the direction of travel, so waypoints must face the
    // way the figure should. At Rotationspeed 5 and a step of 0.02 s it turns at most 0.1 degrees.
    transform().setRotation(
        rotateTowards(transform().rotation(), Target->transform.rotation(), Rotationspeed * step));
}

void People::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Finish" || Waypoints.empty()) return;
    // Wraps to the start: with 4 waypoints, index 3 gives 4 % 4 = 0. The empty check above keeps
    // the divisor from being 0.
    indexValue = (indexValue + 1) % int(Waypoints.size());
    Target = Waypoints[indexValue];
}

void People::StopHim() {
    // velocity_ is kept, so the easing resumes with its earlier speed after MoveHim.
    StopHere = true;
    if (anim_.get()) anim_.get()->setTrigger("stop");
}

void People::MoveHim() {
    StopHere = false;
    if (anim_.get()) anim_.get()->setTrigger("move");
}

TRACKSIDE_COMPONENT(People) {
    t.field("Waypoints", &People::Waypoints);
    t.field("indexValue", &People::indexValue);
    t.field("Target", &People::Target);
    t.field("Rotationspeed", &People::Rotationspeed);
    t.field("StopHere", &People::StopHere);
    t.op("StopHim", &People::StopHim);
    t.op("MoveHim", &People::MoveHim);
    t.rule([](const People& p, engine::RuleReport& r) {
        if (!p.Waypoints.empty() && (p.indexValue < 0 || p.indexValue >= int(p.Waypoints.size())))
            r.fail("indexValue",
                   "must name one of the waypoints (0.." + std::to_string(p.Waypoints.size() - 1) + ")");
        for (std::size_t i = 0; i < p.Waypoints.size(); ++i)
            if (!p.Waypoints[i]) r.fail("Waypoints", "entry " + std::to_string(i) + " names no waypoint");
    });
}

}  // namespace game
