#pragma once
// A settings store that lives only as long as the object: for tests, and for a run whose store on
// disk could not be opened (it then carries the reason as its unsavedReason()).

#include <map>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace engine {

class MemorySettings : public SettingsStore {
public:
    MemorySettings() = default;
    // A store standing in for the one on disk: `unsavedReason` says why that one is not used.
    explicit MemorySettings(std::string unsavedReason) : SettingsStore(std::move(unsavedReason)) {}

    std::optional<StoredValue> get(std::string_view key) const override;

protected:
    StoreWrite write(std::string_view key, const StoredValue& value) override;

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace engine
