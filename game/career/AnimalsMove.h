#pragma once
// A volume beside the line: the herd in it runs off when the train first comes by.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class AnimalsMove : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> Animals;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
