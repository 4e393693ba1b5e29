#pragma once
// The quit question of a screen that moves on by itself (the start-up screens): while it is up the
// game's time stands still, so the screen's timers wait for the answer instead of loading the next
// scene under it; Quit() is its YES. Closing it gives back the time scale it found.

#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace game {

class QuitQuestion : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

    // The YES button.
    void Quit();

private:
    // Only what onEnable took is given back. (No float starting value: the browser build's compiler
    // takes no float template argument.)
    engine::Transient<bool> stopped_;
    engine::Transient<float> timeScaleBefore_;
};

}  // namespace game
