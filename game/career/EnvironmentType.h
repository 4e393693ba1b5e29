/*
 * Names the three environments a level can be set in and pairs each value with its text name in a
 * table for the engine.
 */
#pragma once

#include "engine/core/FieldType.h"

namespace game {

enum class EnvironmentType : int { Desert = 0, Jungle = 1, City = 2 };

inline engine::EnumTable enumTable(EnvironmentType) {
    static const engine::EnumEntry table[] = {{"Desert", EnvironmentType::Desert},
                                              {"Jungle", EnvironmentType::Jungle},
                                              {"City", EnvironmentType::City}};
    return table;
}

}  // namespace game
