#pragma once
// Keeps its object aimed at a target, when one is set.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LookAtObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> TargetObject;

    void update() override;
};

}  // namespace game
