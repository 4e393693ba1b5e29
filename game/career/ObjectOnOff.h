#pragma once
// Switches other objects on and off a while after this one is shown, and back when it is hidden.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectOnOff : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> On;
    std::vector<engine::Ref<engine::GameObject>> Off;
    float OnDelay = 0;
    float OffDelay = 0;
    bool JustOn = false;
    bool JustOff = false;

    void onEnable() override;
    void onDisable() override;

private:
    // The wait ends with this object's deactivation, so nothing switches late.
    engine::Coroutine switchLater(float delay, const std::vector<engine::Ref<engine::GameObject>>& objects,
                                  bool active);
};

}  // namespace game
