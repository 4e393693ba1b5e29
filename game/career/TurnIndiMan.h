#pragma once
// A turn-indicator marker: while active it tells the level that this side's turn is already shown,
// which silences the matching indicator volume (and the left-turn help).

#include "engine/core/Component.h"

namespace game {

class TurnIndiMan : public engine::Component {
public:
    bool Right = false;

    void onEnable() override;
    void onDisable() override;

private:
    void setFlag(bool on) const;
};

}  // namespace game
