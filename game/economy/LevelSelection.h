#pragma once
// The level selection screens. Only the intent that crosses into the traffic and junction scenes
// lives here so far.

#include "engine/core/Component.h"

namespace game {

class LevelSelection : public engine::Component {
public:
    // The traffic level to open when the traffic scene loads, from 0.
    static inline int CurrentTrafficLevel = 0;
    // The junction level to open when the junction scene loads, from 0.
    static inline int CurrentTManagerLevel = 0;
};

}  // namespace game
