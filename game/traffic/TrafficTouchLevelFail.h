#pragma once
// A road vehicle in a driving level: the player's train hitting it wrecks it and loses the level 2 s later.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TrafficTouchLevelFail : public engine::Component {
public:
    engine::Ref<engine::GameObject> DestroyedObject;

    void onCollisionEnter(engine::Collision& collision) override;
    void LevelFail();
};

}  // namespace game
