#pragma once
// A trackside horn: sounds when anything enters its volume, then rests for 6 s.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace game {

class HornPlay : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Horn;
    engine::Ref<engine::BoxCollider> col;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
