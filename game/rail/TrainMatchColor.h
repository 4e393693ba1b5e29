#pragma once
// The colour a computer train shows colour exits, on the collider that passes them (the
// locomotive's); its train refers to it as TColor.

#include "engine/core/Component.h"
#include "game/rail/ColorMatch.h"

namespace game {

class TrainMatchColor : public engine::Component {
public:
    ColorMatch TrainColor = ColorMatch::Blue;
};

}  // namespace game
