#pragma once
// A float held in 0..1. As a component field, scene data outside the range is clamped on load
// (1.5 reads as 1), the way setters of such values clamp at run time.

#include "engine/core/FieldType.h"

namespace engine {

struct UnitFloat {
    float value = 1;
};

// The field type of UnitFloat: declared here so every use of fieldType<UnitFloat> sees it.
template <>
const FieldType& fieldType<UnitFloat>();

}  // namespace engine
