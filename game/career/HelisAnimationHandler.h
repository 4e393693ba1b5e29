#pragma once
// On a helicopter: climbs over an obstacle that enters its volume and comes down 10 s later.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class HelisAnimationHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> HelisAnimator;
    engine::Ref<engine::Collider> Col;

    void onTriggerEnter(engine::Collider& other) override;
    void DownHeli();
};

}  // namespace game
