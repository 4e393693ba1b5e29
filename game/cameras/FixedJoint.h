#pragma once
// Holds a connected rigid body welded to this object: the body keeps the pose relative to this
// object that it had when it was connected. Each fixed step it is put there and given this object's
// velocity, so contacts see it move; after each frame's updates it is put there again, so it is
// drawn exactly in place however this object was moved.
//
//   joint.connect(body);   // weld at the body's current pose
//
// A body named in scene data is welded at the pose it has when the joint first runs.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace game {

class FixedJoint : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> connectedBody;

    // Welds the body to this object at the pose it has now.
    void connect(engine::Rigidbody& body);

    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void capture(engine::Rigidbody& body);
    // Puts the connected body at its welded pose; null when there is none.
    engine::Rigidbody* hold();
    // This object's own body's velocity, else how far it moved since the last step.
    engine::Vec3 anchorVelocity(const engine::Vec3& position) const;

    // The body the relative pose below belongs to; differs from connectedBody when scene data set it.
    engine::Ref<engine::Rigidbody> held_;
    engine::Vec3 offset_{0, 0, 0};
    engine::Quat turn_{1, 0, 0, 0};
    engine::Vec3 lastAnchor_{0, 0, 0};
};

}  // namespace game
