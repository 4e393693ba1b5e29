/*
 * Drives both lights and the gate from one flag. Both public calls go through show, which also
 * records the state, and each linked part is optional.
 */
#include "game/rail/Signal.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void Signal::RedSignal() {
    show(true);
}

void Signal::GreeenSignal() {
    show(false);
}

void Signal::show(bool red) {
    SignalOn = red;
    if (RedLight) RedLight->setActive(red);
    if (GreenLight) GreenLight->setActive(!red);
    // Sent on every call, even when the colour stays the same.
    if (SignalGate) SignalGate->setTrigger(red ? "Close" : "Open");
}

TRACKSIDE_COMPONENT(Signal) {
    t.field("RedLight", &Signal::RedLight);
    t.field("GreenLight", &Signal::GreenLight);
    t.field("SignalGate", &Signal::SignalGate);
    t.field("SignalOn", &Signal::SignalOn);
    t.op("RedSignal", &Signal::RedSignal);
    t.op("GreeenSignal", &Signal::GreeenSignal);
}

}  // namespace game
