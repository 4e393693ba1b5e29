#pragma once
// A trackside volume: bursts its effect when the train passes, once.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class particleScript : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
