#pragma once
// The persistent key/value store of stored progress and settings: integers, floats and strings.
// Keys are case-sensitive and each holds one typed value. A read of a missing key, or of a key
// that holds another type, gives the zero value (0, 0.0, ""); a write replaces value and type.
// Every write is kept at once: there is no flush and nothing deletes keys.
//
// A write can fail (a read-only file, a full disk, an I/O error): the setter says why, the store
// counts it, and unsavedReason() tells anyone who shows the player their progress is not kept.

#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/StoredValue.h"

namespace engine {

// What became of one write: an empty error when it was committed.
struct StoreWrite {
    std::string error;
    bool ok() const { return error.empty(); }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int getInt(std::string_view key) const;
    StoreWrite setInt(std::string_view key, int value) { return counted(write(key, value)); }
    float getFloat(std::string_view key) const;
    StoreWrite setFloat(std::string_view key, float value) { return counted(write(key, value)); }
    std::string getString(std::string_view key) const;
    StoreWrite setString(std::string_view key, std::string_view value) {
        return counted(write(key, std::string(value)));
    }
    bool hasKey(std::string_view key) const { return get(key).has_value(); }

    // The value with its type, or nothing for a missing key.
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;

    // Why progress is not being kept, empty while it is: the store stands in for one that could
    // not be opened, its file is read-only, or a write failed (the first failure's reason).
    const std::string& unsavedReason() const { return unsavedReason_; }
    // Writes that did not commit since the store was opened.
    int failedWrites() const { return failedWrites_; }

protected:
    SettingsStore() = default;
    explicit SettingsStore(std::string unsavedReason) : unsavedReason_(std::move(unsavedReason)) {}

    virtual StoreWrite write(std::string_view key, const StoredValue& value) = 0;

private:
    template <class T>
    T read(std::string_view key) const;
    StoreWrite counted(StoreWrite result);

    std::string unsavedReason_;
    int failedWrites_ = 0;
};

}  // namespace engine
