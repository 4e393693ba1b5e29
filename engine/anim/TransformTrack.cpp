/*
 * Samples a keyframe track by finding the keys around a time and blending them, then writes only
 * the animated parts to the transform.
 */
#include "engine/anim/TransformTrack.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void TransformTrack::apply(Transform& transform, const TransformKey& entry, float time) const {
    if (empty()) return;
    // The key at or after `time`, and the one before it (the entry pose before the first key).
    const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                       [](const TransformKey& k, float t) { return k.time < t; });
    TransformKey pose;
    if (next == keys.end()) {
        pose = keys.back();
    } else {
        const TransformKey& before = next == keys.begin() ? entry : *(next - 1);
        const float span = next->time - before.time;
        // A first key at 0 shares its time with an entry pose from poseOf(); the key's pose is
        // then used and a division by zero avoided.
        const float t = span > 0 ? std::clamp((time - before.time) / span, 0.0f, 1.0f) : 1.0f;
        pose.position = glm::mix(before.position, next->position, t);
        pose.rotation = glm::slerp(before.rotation, next->rotation, t);
    }
    if (animatePosition) transform.localPosition = pose.position;
    if (animateRotation) transform.localRotation = pose.rotation;
}

int TransformTrack::unorderedKey() const {
    // The binary search in apply() relies on this order; equal times count as ordered.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) return int(i);
    return -1;
}

TransformKey poseOf(const Transform& transform) {
    return {0, transform.localPosition, transform.localRotation};
}

}  // namespace engine
