#pragma once
// The crossing and the works name their signals by object; this switches the signal one carries.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/rail/Signal.h"

namespace game {

// An object without a signal is left as it is.
inline void switchSignal(const engine::Ref<engine::GameObject>& object, bool red) {
    Signal* signal = object ? object->getComponent<Signal>() : nullptr;
    if (!signal) return;
    if (red)
        signal->RedSignal();
    else
        signal->GreeenSignal();
}

}  // namespace game
