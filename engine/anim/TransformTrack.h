#pragma once
// A small keyframed movement of an object's local position and/or rotation, so doors and gates
// visibly open and close. Poses between keys are mixed linearly (rotations by slerp). When the first
// key is later than 0, the pose the object had when the clip began is the key at time 0, so a track
// of one key moves "from wherever it is" to that pose.

#include <vector>

#include "engine/anim/TransformKey.h"
#include "engine/core/FieldType.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct TransformTrack {
    bool animatePosition = false;
    bool animateRotation = false;
    // In time order.
    std::vector<TransformKey> keys;

    bool empty() const { return keys.empty() || (!animatePosition && !animateRotation); }
    // Puts the pose at `time` on the transform; `entry` is the pose it had when the clip began.
    void apply(Transform& transform, const TransformKey& entry, float time) const;
    // First key out of time order, or -1.
    int unorderedKey() const;

    static void describe(Fields<TransformTrack>& f) {
        f.field("animatePosition", &TransformTrack::animatePosition);
        f.field("animateRotation", &TransformTrack::animateRotation);
        f.field("keys", &TransformTrack::keys);
    }
};

// The local pose of a transform, as a key at time 0.
TransformKey poseOf(const Transform& transform);

}  // namespace engine
