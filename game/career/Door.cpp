/*
 * Turns the two door operations into triggers on one animator, keeping no open or closed state
 * itself.
 */
#include "game/career/Door.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"

namespace game {

void Door::OpenDoor() {
    if (Anim) Anim->setTrigger("Open");
}

void Door::CloseDoor() {
    if (Anim) Anim->setTrigger("Close");
}

TRACKSIDE_COMPONENT(Door) {
    t.field("Anim", &Door::Anim);
    t.op("OpenDoor", &Door::OpenDoor);
    t.op("CloseDoor", &Door::CloseDoor);
    // Reports a missing animator, since both operations silently do nothing without one.
    t.rule([](const Door& d, engine::RuleReport& r) {
        if (!d.Anim) r.fail("Anim", "must name the door's animator");
    });
}

}  // namespace game
