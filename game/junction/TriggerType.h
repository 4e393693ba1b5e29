/*
 * Four trigger kinds and the table that pairs each name with its number; a new kind needs an entry
 * in both.
 */
#pragma once

#include "engine/core/FieldType.h"

namespace game {

enum class TriggerType : int { StartTrigger = 0, StopTrigger = 1, CrosedTrigger = 2, SetFalseTrigger = 3 };

inline engine::EnumTable enumTable(TriggerType) {
    static const engine::EnumEntry table[] = {
        {"StartTrigger", 0}, {"StopTrigger", 1}, {"CrosedTrigger", 2}, {"SetFalseTrigger", 3}};
    return table;
}

}  // namespace game
