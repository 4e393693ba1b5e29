/*
 * A switch that joins one entry track to either of two branches. Enabling it and pressing it both
 * go through change, which sets the side held in DefaultLeft and then flips that flag. Setting a
 * side rewrites the links between the tracks and shows the matching indicator.
 */
#include "game/junction/TurnTrigger_AITrain.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rail/Track.h"

namespace game {

namespace {
const char* boolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void TurnTrigger_AITrain::onEnable() {
    change();
    // Logged after change has flipped the flag, so a switch just set to the left prints False.
    log().info(std::string("deafulat alue ") + boolText(DefaultLeft));
}

void TurnTrigger_AITrain::onPointerDown(engine::PointerEvent&) {
    // The lock stops presses only; onEnable and the two registered operations still move the
    // switch.
    if (LockTrack) return;
    change();
    log().info("Mouse DownWoring");
}

// DefaultLeft is the side the next call will set, not the one now in force. Starting from true,
// the calls set left, right, left; enabling the object again counts as one of them.
void TurnTrigger_AITrain::change() {
    if (DefaultLeft)
        EnableLeft();
    else
        EnableRight();
    DefaultLeft = !DefaultLeft;
}

// Links both ways, so the entry leads to the branch and the branch leads back. The right branch's
// PrevTrack is not cleared: if it pointed to the entry, it still does.
void TurnTrigger_AITrain::EnableLeft() {
    if (EntryTrack) EntryTrack->NextTrack = LeftTrack;
    if (LeftTrack) LeftTrack->PrevTrack = EntryTrack;
    engine::setActive(LeftIndicator, true);
    engine::setActive(RightIndicator, false);
}

void TurnTrigger_AITrain::EnableRight() {
    if (EntryTrack) EntryTrack->NextTrack = RightTrack;
    if (RightTrack) RightTrack->PrevTrack = EntryTrack;
    engine::setActive(LeftIndicator, false);
    engine::setActive(RightIndicator, true);
}

TRACKSIDE_COMPONENT(TurnTrigger_AITrain) {
    t.field("EntryTrack", &TurnTrigger_AITrain::EntryTrack);
    t.field("LeftTrack", &TurnTrigger_AITrain::LeftTrack);
    t.field("RightTrack", &TurnTrigger_AITrain::RightTrack);
    t.field("DefaultLeft", &TurnTrigger_AITrain::DefaultLeft);
    t.field("LeftIndicator", &TurnTrigger_AITrain::LeftIndicator);
    t.field("RightIndicator", &TurnTrigger_AITrain::RightIndicator);
    t.field("LockTrack", &TurnTrigger_AITrain::LockTrack);
    t.op("EnableLeft", &TurnTrigger_AITrain::EnableLeft);
    t.op("EnableRight", &TurnTrigger_AITrain::EnableRight);
    t.rule([](const TurnTrigger_AITrain& s, engine::RuleReport& r) {
        if (!s.EntryTrack || !s.LeftTrack || !s.RightTrack)
            r.fail("EntryTrack", "a switch needs its entry track and both branches");
        else if (s.LeftTrack == s.RightTrack)
            r.fail("RightTrack", "must be another track than LeftTrack");
    });
}

}  // namespace game
