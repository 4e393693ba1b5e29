#pragma once
// Leaves its parent when activated and stays where it is in the world, so it no longer rides
// along with the train or platform it was placed under.

#include "engine/core/Component.h"

namespace game {

class ParentNull : public engine::Component {
public:
    void onEnable() override;
};

}  // namespace game
