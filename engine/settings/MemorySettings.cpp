/*
 * Keeps settings in a map, so write() never reports an error.
 */
#include "engine/settings/MemorySettings.h"

namespace engine {

std::optional<StoredValue> MemorySettings::get(std::string_view key) const {
    // The map's std::less<> allows lookup by string_view without building a string.
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

StoreWrite MemorySettings::write(std::string_view key, const StoredValue& value) {
    values_.insert_or_assign(std::string(key), value);
    return {};
}

}  // namespace engine
