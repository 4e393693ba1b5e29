#pragma once
// An event of a legacy animation clip: at `time` it calls `operation` on the clip's own object (every
// component that has it, or "SetActive"). The argument is taken from `number` or `text`, whichever
// the operation takes (a bool is true for a non-zero number).

#include <string>

#include "engine/core/FieldType.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0;
    std::string operation;
    float number = 0;
    std::string text;

    // The argument for the operation as the object's first component with it declares it.
    Value argumentFor(const GameObject& object) const;

    static void describe(Fields<AnimationEvent>& f) {
        f.field("time", &AnimationEvent::time);
        f.field("operation", &AnimationEvent::operation);
        f.field("number", &AnimationEvent::number);
        f.field("text", &AnimationEvent::text);
    }
};

}  // namespace engine
