#pragma once
// A tutorial trigger tied to a signal: the first train to reach it fires the scene event (a hint)
// and slows the game nearly to a standstill only when the signal shows what the hint is about;
// either way it is gone afterwards.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Signal_Train;

class TriggerEventwork : public engine::Component {
public:
    engine::Ref<Signal_Train> SignalCheck;
    // The signal's SignalOn (true: red) the hint is for.
    bool SignalCondition = false;
    std::vector<engine::ClickAction> TriggerWork;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
