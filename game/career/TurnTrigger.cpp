/*
 * Sets a junction by changing the track links and the rail colliders together, so that the route
 * and the physical rails agree. start applies the default branch, and TrainEngine may choose again
 * while the train is inside the volume. Both choices end in link, which can be repeated without
 * further effect.
 */
#include "game/career/TurnTrigger.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "game/rail/Track.h"

namespace game {

namespace {

// A missing track or one without a mesh collider is passed over.
void setRailCollider(Track* track, bool enabled) {
    if (!track) return;
    if (auto* rail = track->gameObject().getComponent<engine::MeshCollider>()) rail->setEnabled(enabled);
}

}  // namespace

void TurnTrigger::start() {
    if (DefaultLeft)
        EnableLeft();
    else
        EnableRight();
}

void TurnTrigger::EnableLeft() {
    link(LeftTrack.get(), RightTrack.get());
}

void TurnTrigger::EnableRight() {
    link(RightTrack.get(), LeftTrack.get());
}

// Links the chosen branch and the entry piece in both directions. The other branch loses its
// collider but keeps its own PrevTrack.
void TurnTrigger::link(Track* chosen, Track* other) {
    setRailCollider(chosen, true);
    setRailCollider(other, false);
    if (EntryTrack) EntryTrack->NextTrack = chosen;
    if (chosen) chosen->PrevTrack = EntryTrack.get();
}

TRACKSIDE_COMPONENT(TurnTrigger) {
    t.field("EntryTrack", &TurnTrigger::EntryTrack);
    t.field("LeftTrack", &TurnTrigger::LeftTrack);
    t.field("RightTrack", &TurnTrigger::RightTrack);
    t.field("DefaultLeft", &TurnTrigger::DefaultLeft);
    t.op("EnableLeft", &TurnTrigger::EnableLeft);
    t.op("EnableRight", &TurnTrigger::EnableRight);
    t.rule([](const TurnTrigger& s, engine::RuleReport& r) {
        if (!s.EntryTrack) r.fail("EntryTrack", "must name the piece before the switch");
        if (!s.LeftTrack) r.fail("LeftTrack", "must name the left branch");
        if (!s.RightTrack) r.fail("RightTrack", "must name the right branch");
    });
}

}  // namespace game
