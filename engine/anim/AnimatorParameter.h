#pragma once
// A parameter an Animator's transitions test, declared in scene data with its type and start value.

#include <string>

#include "engine/core/FieldType.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

inline EnumTable enumTable(AnimatorParameterType) {
    static const EnumEntry table[] = {{"Int", AnimatorParameterType::Int},
                                      {"Float", AnimatorParameterType::Float},
                                      {"Bool", AnimatorParameterType::Bool},
                                      {"Trigger", AnimatorParameterType::Trigger}};
    return table;
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Start value: a number for Int and Float, non-zero for a true Bool; triggers start unset.
    float value = 0;

    static void describe(Fields<AnimatorParameter>& f) {
        f.field("name", &AnimatorParameter::name);
        f.field("type", &AnimatorParameter::type);
        f.field("value", &AnimatorParameter::value);
    }
};

}  // namespace engine
