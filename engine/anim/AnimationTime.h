#pragma once
// The clock animations run on: scaled game time, which stands still while the game is paused, or
// unscaled time for the few that must move during a pause (pause menus).

#include "engine/time/Time.h"

namespace engine {

inline float animationDeltaTime(const Time& time, bool unscaledTime) {
    return unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
}

}  // namespace engine
