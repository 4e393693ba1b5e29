#pragma once
// Poses for action shots, read by the level's scripted shots; it does nothing by itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ActionCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> OpenActionPath;
};

}  // namespace game
