#pragma once
// The end of the line: the player's train arriving here completes the level.

#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace game {

class LevelComoplete : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Transient<bool> Once;
};

}  // namespace game
