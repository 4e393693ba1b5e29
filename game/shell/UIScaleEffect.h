#pragma once
// Scales a panel's elements in from nothing each time the panel opens, optionally one after another.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class UIScaleEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ScaleObjs;
    // Each element starts 0.1 s after the one before it.
    bool UseDealy = false;
    // The object's own children, in order, instead of ScaleObjs.
    bool AllChilds = false;

    void onEnable() override;
};

}  // namespace game
