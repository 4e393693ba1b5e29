#pragma once
// Ends the menu camera's opening flight: stops its animation and leaves it at the menu's pose.

#include "engine/core/Component.h"

namespace game {

class transformingCamPos : public engine::Component {
public:
    void transformingPosition();
};

}  // namespace game
