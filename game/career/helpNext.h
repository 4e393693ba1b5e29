#pragma once
// A help overlay whose follow-up step always pauses the game, with or without a next overlay.

#include "game/career/HelpObject.h"

namespace game {

class helpNext : public HelpObject {
protected:
    bool pausesWithoutFollowUp() const override { return true; }
};

}  // namespace game
