#pragma once
// The mode selection panel's own animation: played when the panel starts, stopped from the scene.

#include "engine/core/Component.h"

namespace game {

class modeSelection : public engine::Component {
public:
    void start() override;
    void closeAnimator();
};

}  // namespace game
