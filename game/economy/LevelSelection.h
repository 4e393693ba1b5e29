#pragma once
// The level selection screens. Only the intent that crosses into the traffic scene lives here so far.

#include "engine/core/Component.h"

namespace game {

class LevelSelection : public engine::Component {
public:
    // The traffic level to open when the traffic scene loads.
    static inline int CurrentTrafficLevel = 0;
};

}  // namespace game
