#pragma once
// A test on one Animator parameter, which a transition needs to hold before it fires.

#include <string>

#include "engine/core/FieldType.h"

namespace engine {

enum class AnimatorConditionMode {
    // Bool parameter is true / false.
    If,
    IfNot,
    // Number (integer or float) parameter compared with the threshold.
    Greater,
    Less,
    Equals,
    NotEqual,
    // Trigger parameter is set; firing the transition consumes it.
    Trigger,
};

inline EnumTable enumTable(AnimatorConditionMode) {
    static const EnumEntry table[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
        {"Trigger", AnimatorConditionMode::Trigger}};
    return table;
}

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;

    static void describe(Fields<AnimatorCondition>& f) {
        f.field("parameter", &AnimatorCondition::parameter);
        f.field("mode", &AnimatorCondition::mode);
        f.field("threshold", &AnimatorCondition::threshold);
    }
};

}  // namespace engine
