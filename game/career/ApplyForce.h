#pragma once
// An explosion: at start, throws every body within multiplier x 10 of it away from its centre.

#include "engine/core/Component.h"

namespace game {

class ApplyForce : public engine::Component {
public:
    float multiplier = 1;
    float explosionForce = 0;

    void start() override;
};

}  // namespace game
