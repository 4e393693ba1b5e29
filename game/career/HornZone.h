#pragma once
// A horn zone's pair of gates; they swing shut when the train reaches the zone.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class HornZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> Gate1;
    engine::Ref<engine::GameObject> Gate2;

    // Turns each gate's z rotation to 0 over 5 s.
    void CloseGates();
};

}  // namespace game
