#pragma once
// Writes a typed value through the store's matching setter, for tests that list values in tables.

#include <string_view>

#include "engine/settings/SettingsStore.h"

namespace testsupport {

inline void storeValue(engine::SettingsStore& store, std::string_view key, const engine::StoredValue& value) {
    if (const int* i = std::get_if<int>(&value))
        store.setInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.setFloat(key, *f);
    else
        store.setString(key, std::get<std::string>(value));
}

}  // namespace testsupport
