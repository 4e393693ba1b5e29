#pragma once
// A helicopter chasing the train: eases toward its target's place and turns with it, after the
// frame's other work has moved the train.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace game {

class HeliChasingControl : public engine::Component {
public:
    float ChasingSpeed = 0.2f;
    float RotationSpeed = 5;
    // Set by the train it follows.
    engine::Ref<engine::GameObject> TargetObj;

    void lateUpdate() override;

private:
    engine::Transient<engine::Vec3> velocity_;
};

}  // namespace game
