#pragma once
// A tutorial trigger: the first train to reach it fires its scene event (a hint panel) and, unless
// told not to, brings the game nearly to a standstill until an action of the event restores the
// time. It fires once.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

class TriggerEvent_Junction : public engine::Component {
public:
    std::vector<engine::ClickAction> TriggerWork;
    bool dontPause = false;

    void onTriggerEnter(engine::Collider& other) override;

    // What the time scale falls to while a hint shows.
    static constexpr float hintTimeScale = 0.00001f;
};

}  // namespace game
