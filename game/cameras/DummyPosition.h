#pragma once
// Follows a target every frame. With a rigid body of its own (and Dummy not set) it instead
// attaches to the target once, through the target's FixedJoint, and rides with it from then on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class DummyPosition : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;
    // Only follow, never attach.
    bool Dummy = false;

    void update() override;

    bool attached() const { return test.get(); }

private:
    void attach(engine::Rigidbody& body);

    engine::Transient<bool> test;
};

}  // namespace game
