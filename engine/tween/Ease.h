#pragma once
// Easing curves: how a tween's progress over time (0..1) becomes progress of its value.
// Back and elastic curves leave 0..1 on the way; every curve starts at 0 and ends at 1.

#include "engine/core/FieldType.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes swing to the end, back to the start and to the end again (three legs).
    // The In, Out and InOut forms shape each leg like the matching quad ease.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

EnumTable enumTable(Ease);

// Progress of the value at progress t of the time; t is clamped to 0..1.
float evaluate(Ease ease, float t);

}  // namespace engine
