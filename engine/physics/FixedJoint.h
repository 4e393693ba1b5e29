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
#include "engine/core/Transient.h"

namespace engine {

class Rigidbody;

class FixedJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;

    // Welds the body to this object at the pose it has now.
    void connect(Rigidbody& body);

    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void capture(Rigidbody& body);
    // Puts the connected body at its welded pose; null when there is none.
    Rigidbody* hold();
    // This object's own body's velocity, else how far it moved since the last step.
    Vec3 anchorVelocity(const Vec3& position) const;

    struct Weld {
        // The body the relative pose below belongs to; differs from connectedBody when scene data set it.
        Ref<Rigidbody> held;
        Vec3 offset{0, 0, 0};
        Quat turn{1, 0, 0, 0};
        Vec3 lastAnchor{0, 0, 0};
    };
    Transient<Weld> weld_;
};

}  // namespace engine
