#pragma once
// The settings store on disk: settings.sqlite in the data directory, one row per key holding
// its type and value. Each write is its own transaction, committed before the write returns.
// A file that cannot be opened, is not a database, fails its integrity check or has another
// schema is moved aside (see MoveAside.h) and replaced by an empty store, with one warning.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

class SqliteSettings;

struct SqliteOpenResult {
    std::unique_ptr<SqliteSettings> store;
    std::string error;  // why there is no store
    bool ok() const { return store != nullptr; }
};

class SqliteSettings : public SettingsStore {
public:
    static constexpr const char* fileName = "settings.sqlite";
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Opens or creates the store in an existing folder. `log` must outlive the store: it gets
    // the line about a moved-aside file, stored values that do not match their type, and writes
    // that fail. `clock` (the system clock when empty) only stamps the name of a moved-aside file.
    static SqliteOpenResult open(const std::filesystem::path& dataDirectory, Log& log, WallClock clock = {});

    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // A row whose value does not fit its type (edited by hand, or a NaN, which SQLite keeps as
    // NULL) reads as missing.
    std::optional<StoredValue> get(std::string_view key) const override;

protected:
    void write(std::string_view key, const StoredValue& value) override;

private:
    struct Database;
    SqliteSettings(std::filesystem::path file, Log& log, std::unique_ptr<Database> database);
    void warnAboutUnreadableRows() const;

    std::filesystem::path file_;
    Log& log_;
    std::unique_ptr<Database> database_;
};

}  // namespace engine
