/*
 * Names a stored value's type by using its variant index as a table position.
 */
#include "engine/settings/StoredValue.h"

namespace engine {

const char* storedTypeName(const StoredValue& value) {
    static const char* const names[] = {"int", "float", "string"};
    return names[value.index()];
}

}  // namespace engine
