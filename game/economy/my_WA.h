#pragma once
// A reward action for scene events: 100 coins.

#include "engine/core/Component.h"

namespace game {

class my_WA : public engine::Component {
public:
    static constexpr int coins = 100;

    void Watch_Now();
};

}  // namespace game
