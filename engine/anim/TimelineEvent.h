#pragma once
// An event of a timeline: at `time` it performs a click action (any object, any operation).

#include "engine/core/Action.h"
#include "engine/core/FieldType.h"

namespace engine {

struct TimelineEvent {
    float time = 0;
    ClickAction action;

    static void describe(Fields<TimelineEvent>& f) {
        f.field("time", &TimelineEvent::time);
        f.field("action", &TimelineEvent::action);
    }
};

}  // namespace engine
