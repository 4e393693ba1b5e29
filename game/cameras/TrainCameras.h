#pragma once
// The cameras carried by the player's train: entry 0 is the orbit camera, entries 1 to 4 the fixed
// views that trackside view volumes switch to.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TrainCameras : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> AllCameras;
};

}  // namespace game
