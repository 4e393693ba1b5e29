#pragma once
// The end of the line: the player's train arriving here completes the level.

#include "engine/core/Component.h"

namespace game {

class LevelComoplete : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool Once = false;
};

}  // namespace game
