#pragma once
// A named clip of a legacy Animation: a length, an optional movement of the object and events at times.

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/TransformTrack.h"
#include "engine/core/FieldType.h"

namespace engine {

struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 1;
    // Plays over and over (its events fire on every pass) until stopped.
    bool loop = false;
    TransformTrack track;
    std::vector<AnimationEvent> events;

    static void describe(Fields<AnimationClip>& f) {
        f.field("name", &AnimationClip::name);
        f.field("length", &AnimationClip::length);
        f.field("loop", &AnimationClip::loop);
        f.field("track", &AnimationClip::track);
        f.field("events", &AnimationClip::events);
    }
};

}  // namespace engine
