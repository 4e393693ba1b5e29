#pragma once
// A way from one Animator state (or from "any" state) to another, from scene data.
//
// The short form names one condition on the transition itself ({"condition": "Open", "mode":
// "Trigger"}); `conditions` adds more, and all must hold. A transition without any condition fires
// when its `from` state has run through its duration.

#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"
#include "engine/core/FieldType.h"

namespace engine {

struct AnimatorTransition {
    static constexpr const char* anyState = "any";

    std::string from = anyState;
    std::string to;
    // The parameter of the short-form condition; empty for none.
    std::string condition;
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;
    std::vector<AnimatorCondition> conditions;

    static void describe(Fields<AnimatorTransition>& f) {
        f.field("from", &AnimatorTransition::from);
        f.field("to", &AnimatorTransition::to);
        f.field("condition", &AnimatorTransition::condition);
        f.field("mode", &AnimatorTransition::mode);
        f.field("threshold", &AnimatorTransition::threshold);
        f.field("conditions", &AnimatorTransition::conditions);
    }
};

}  // namespace engine
