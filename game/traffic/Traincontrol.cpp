/*
 * Runs a train back and forth by switching its own object off and on. onEnable() picks the
 * direction and starts the follower, a "StopPoint" trigger deactivates the object, and onDisable()
 * books OnTrain(), which activates it again and so starts the next run.
 */
#include "game/traffic/Traincontrol.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
// The pause between runs in a traffic level: a whole number of seconds, 3 to 11.
constexpr int shortestPause = 3;
constexpr int longestPause = 11;
}  // namespace

void Traincontrol::onEnable() {
    const bool first = FirstSight.get();
    Path = first ? p1 : p2;
    setActive(first ? Dir1 : Dir2, true);
    // Flipped before the early returns below, so the direction alternates even when a run cannot
    // start.
    FirstSight = !first;
    // The upper bound is exclusive, hence the + 1: range(3, 12) yields 3 to 11. The pause drawn
    // here is used when this run ends.
    if (!MainMenu) RepeatTime = float(world().random().range(shortestPause, longestPause + 1));
    if (!Sp) return;
    if (!Path) {
        log().error(describe() + ": no path to run this way (p1 and p2 are set by the traffic level)");
        return;
    }
    Sp->setPath(*Path);
    Sp->startFollowing();
}

void Traincontrol::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == "StopPoint") gameObject().setActive(false);
}

void Traincontrol::onDisable() {
    // Both indicators are cleared, so there is no need to know which way the train ran.
    setActive(Dir1, false);
    setActive(Dir2, false);
    invoke(RepeatTime, [this] { OnTrain(); });
}

void Traincontrol::OnTrain() {
    gameObject().setActive(true);
}

TRACKSIDE_COMPONENT(Traincontrol) {
    t.field("Sp", &Traincontrol::Sp);
    t.field("Path", &Traincontrol::Path);
    t.field("p1", &Traincontrol::p1);
    t.field("p2", &Traincontrol::p2);
    t.field("Speed", &Traincontrol::Speed);
    t.field("RepeatTime", &Traincontrol::RepeatTime);
    t.field("Dir1", &Traincontrol::Dir1);
    t.field("Dir2", &Traincontrol::Dir2);
    t.field("MainMenu", &Traincontrol::MainMenu);
    t.op("OnTrain", &Traincontrol::OnTrain);
    t.rule([](const Traincontrol& c, engine::RuleReport& r) {
        if (!c.Sp) r.fail("Sp", "must name the path follower that moves the train");
        if (c.RepeatTime < 0) r.fail("RepeatTime", "must not be below 0");
    });
}

}  // namespace game
