/*
 * Turns a press into a change of light: with SignalOn true the press calls GreeenSignal, with it
 * false RedSignal, so true stands for red here.
 */
#include "game/junction/Signal_Train.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void Signal_Train::onEnable() {
    // Discards whatever state the signal was left in when it was switched off.
    GreeenSignal();
}

void Signal_Train::onPointerDown(engine::PointerEvent&) {
    if (SignalOn)
        GreeenSignal();
    else
        RedSignal();
    log().info("Mouse DownWoring");
    log().info("Mouse Down Pressed");
}

TRACKSIDE_COMPONENT(Signal_Train) {
    t.field("RedLight", &Signal_Train::RedLight);
    t.field("GreenLight", &Signal_Train::GreenLight);
    t.field("SignalOn", &Signal_Train::SignalOn);
    t.op("RedSignal", &Signal_Train::RedSignal);
    t.op("GreeenSignal", &Signal_Train::GreeenSignal);
}

}  // namespace game
