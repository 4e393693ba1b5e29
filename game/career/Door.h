#pragma once
// A door of the player's train, opened and closed by the level controller's messages.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class Door : public engine::Component {
public:
    engine::Ref<engine::Animator> Anim;

    void OpenDoor();
    void CloseDoor();
};

}  // namespace game
