#pragma once
// On a level's pause button: presses it when the window loses the player (focus or sight), as a
// phone pauses a game sent to the background. A loss while the button is hidden (a cut scene) or
// blocked (a panel already holds the input) is made up for as soon as it can be pressed, unless the
// player came back first.

#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace engine {
struct Screen;
}

namespace game {

class PauseWhenAway : public engine::Component {
public:
    void onEnable() override;
    void update() override;

private:
    bool canPress() const;
    engine::Transient<const engine::Screen*> screen_;
    engine::Transient<unsigned> seenLosses_;
    // A loss not yet answered with a pause.
    engine::Transient<bool> owed_;
};

}  // namespace game
