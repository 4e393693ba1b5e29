#pragma once
// A settings store that lives only as long as the object: for tests and throwaway runs.

#include <map>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace engine {

class MemorySettings : public SettingsStore {
public:
    std::optional<StoredValue> get(std::string_view key) const override;

protected:
    void write(std::string_view key, const StoredValue& value) override;

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace engine
