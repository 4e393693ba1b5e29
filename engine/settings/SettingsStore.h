#pragma once
// The persistent key/value store of stored progress and settings: integers, floats and strings.
// Keys are case-sensitive and each holds one typed value. A read of a missing key, or of a key
// that holds another type, gives the zero value (0, 0.0, ""); a write replaces value and type.
// Every write is kept at once: there is no flush and nothing deletes keys.

#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/StoredValue.h"

namespace engine {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value) { write(key, value); }
    float getFloat(std::string_view key) const;
    void setFloat(std::string_view key, float value) { write(key, value); }
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }
    bool hasKey(std::string_view key) const { return get(key).has_value(); }

    // The value with its type, or nothing for a missing key.
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;

protected:
    virtual void write(std::string_view key, const StoredValue& value) = 0;

private:
    template <class T>
    T read(std::string_view key) const;
};

}  // namespace engine
