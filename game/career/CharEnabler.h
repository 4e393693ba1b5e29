#pragma once
// A volume that shows (or hides) a set of characters as the train approaches a station.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class CharEnabler : public engine::Component {
public:
    engine::Ref<engine::GameObject> CharSet;
    bool enabler = false;

    void EnableCharSet();
};

}  // namespace game
