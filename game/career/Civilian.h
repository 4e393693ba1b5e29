#pragma once
// A figure standing about a station in the animation state initAnim.

#include "engine/core/Component.h"

namespace game {

class Civilian : public engine::Component {
public:
    int initAnim = 0;

    void start() override;
};

}  // namespace game
