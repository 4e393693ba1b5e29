/*
 * Typed reads over the virtual get(), and the bookkeeping that the setters run on each write()
 * result.
 */
#include "engine/settings/SettingsStore.h"

namespace engine {

template <class T>
T SettingsStore::read(std::string_view key) const {
    const std::optional<StoredValue> value = get(key);
    // Types are not converted: a stored float 2.5 read as int gives 0.
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : T{};
}

int SettingsStore::getInt(std::string_view key) const {
    return read<int>(key);
}
float SettingsStore::getFloat(std::string_view key) const {
    return read<float>(key);
}
std::string SettingsStore::getString(std::string_view key) const {
    return read<std::string>(key);
}

StoreWrite SettingsStore::counted(StoreWrite result) {
    if (result.ok()) return result;
    ++failedWrites_;
    // A reason given at construction outlasts later write failures.
    if (unsavedReason_.empty()) unsavedReason_ = result.error;
    return result;
}

}  // namespace engine
