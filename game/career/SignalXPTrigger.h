#pragma once
// The scoring volume in front of a signal: the locomotive entering it scores by the signal's colour.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Signal;

class SignalXPTrigger : public engine::Component {
public:
    engine::Ref<Signal> MySignal;
};

}  // namespace game
