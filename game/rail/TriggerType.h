/*
 * Defines the kinds of trigger and the table that pairs each with its text name.
 */
#pragma once

#include "engine/core/FieldType.h"

namespace game {

enum class TriggerType : int { StartTrigger = 0, StopTrigger = 1, CrosedTrigger = 2, SetFalseTrigger = 3 };

// The spellings here are the text names. The table is static so that it outlives the call.
inline engine::EnumTable enumTable(TriggerType) {
    static const engine::EnumEntry table[] = {{"StartTrigger", TriggerType::StartTrigger},
                                              {"StopTrigger", TriggerType::StopTrigger},
                                              {"CrosedTrigger", TriggerType::CrosedTrigger},
                                              {"SetFalseTrigger", TriggerType::SetFalseTrigger}};
    return table;
}

}  // namespace game
