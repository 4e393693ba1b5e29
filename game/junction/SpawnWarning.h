#pragma once
// On a spawn point outside the view: when a train is placed there, a marker shows at the edge of
// the view where it will come in, for the few seconds before it appears, so no train comes
// without warning.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class SpawnWarning : public engine::Component {
public:
    engine::Ref<engine::GameObject> Marker;
    // Seconds of game time the marker shows.
    float ShowFor = 2.5f;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
