/*
 * Turns a ValueKind into a fixed word; a number outside the enum, possible through a cast, reads
 * as "?".
 */
#include "engine/core/Value.h"

namespace engine {

const char* nameOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
    }
    return "?";
}

}  // namespace engine
