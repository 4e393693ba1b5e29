#pragma once
// One stored value with its type: what the settings store keeps under a key.

#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

// "int", "float" or "string": the type's name as the runner prints it and the database records it.
const char* storedTypeName(const StoredValue& value);

}  // namespace engine
