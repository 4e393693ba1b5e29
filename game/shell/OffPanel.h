#pragma once
// A panel that takes a companion object down with it when it closes.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class OffPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> OffObject;

    void onDisable() override;
};

}  // namespace game
