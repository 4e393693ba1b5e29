#pragma once
// The level being played, as the pieces that run in more than one mode's levels see it: a computer
// train asks how hard to set off, a road vehicle the train hits reports the loss. Each mode's level
// controller implements it and holds `instance` while it lives, so those pieces do not depend on
// the mode that runs them.
//
// Every mode's level follows one pattern: Pause stops the game behind the pause panel and Resume
// goes on; Restart plays the level again, Next goes on to the level after it, and Home returns to
// the main menu's mode selection. LevelComplete and LevelFail start the completed and the failed
// sequence, each of which runs once, however often and by whomever the end is reported.

#include "engine/core/InstanceSlot.h"

namespace game {

class PlayedLevel {
public:
    static inline engine::InstanceSlot<PlayedLevel> instance;

    // ---- The end of the level ----
    virtual void LevelComplete() = 0;
    virtual void LevelFail() = 0;

    // ---- Where it stands ----
    // What the player steers has crashed: the level waits for a respawn or for its end.
    virtual bool crashed() const = 0;
    // The pause panel is up.
    virtual bool paused() const = 0;

    // ---- The panels' buttons ----
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Restart() = 0;
    virtual void Next() = 0;
    virtual void Home() = 0;

    // The drive factor a computer train sets off with in this level.
    virtual float computerTrainDrive() const = 0;

protected:
    ~PlayedLevel() = default;
};

}  // namespace game
