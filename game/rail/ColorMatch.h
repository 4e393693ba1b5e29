#pragma once
// The colour of a computer train and of the exit that takes it, in colour levels.

#include <cstdint>

#include "engine/core/FieldType.h"

namespace game {

enum class ColorMatch : std::int32_t { Blue = 0, Red = 1 };

inline engine::EnumTable enumTable(ColorMatch) {
    static const engine::EnumEntry table[] = {{"Blue", ColorMatch::Blue}, {"Red", ColorMatch::Red}};
    return table;
}

}  // namespace game
