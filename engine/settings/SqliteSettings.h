#pragma once
// The settings store on disk: settings.sqlite in the data directory, one row per key holding
// its type and value, in write-ahead-log mode with every commit synced. A transaction is SQLite's
// BEGIN IMMEDIATE ... COMMIT: it takes the write lock before its first read, waiting up to five
// seconds for another copy of the game to finish its own; a write outside a transaction is one of
// its own, committed before the write returns.
// A file that cannot be opened, is not a database, fails its integrity check or has another
// schema is moved aside (see MoveAside.h) and replaced by an empty store, with one warning.
// A file that can only be read gives a read-only store: its values read as usual and every
// write fails with that reason. A failure is logged once per cause, not once per write.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

class SqliteSettings;

struct SqliteOpenResult {
    std::unique_ptr<SqliteSettings> store;
    std::string error;                        // why there is no store
    StoreFailure cause = StoreFailure::None;  // the same, in a kind the player is told
    bool absent = false;                      // openForReading found no file: nothing has been stored yet
    bool ok() const { return store != nullptr; }
};

class SqliteSettings : public SettingsStore {
public:
    static constexpr const char* fileName = "settings.sqlite";
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Opens or creates the store in an existing folder. `log` must outlive the store: it gets
    // the line about a moved-aside file, stored values that do not match their type, and writes
    // that fail. `clock` (the system clock when empty) only stamps the name of a moved-aside file.
    // Several copies of the game may open a fresh folder at once: creating the store is safe
    // across processes.
    static SqliteOpenResult open(const std::filesystem::path& dataDirectory, Log& log, WallClock clock = {});
    // Opens the store only to read it: nothing is created, moved or changed, and a broken file is
    // reported, not moved aside. A folder without the file gives no store and `absent`. A disk
    // too full to open the store for reading still gives its values when its log holds none.
    static SqliteOpenResult openForReading(const std::filesystem::path& dataDirectory, Log& log);

    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // The file could be opened only for reading (SQLite fell back to it): every write fails.
    bool readOnly() const { return readOnly_; }

    // A row whose value does not fit its type (edited by hand, or a NaN, which SQLite keeps as
    // NULL) reads as missing.
    std::optional<StoredValue> get(std::string_view key) const override;
    // Every value that reads as its type, for a store in memory to start from.
    MemorySettings::Values values() const;

protected:
    std::optional<StoreProblem> begin() override;
    std::optional<StoreProblem> put(std::string_view key, const StoredValue& value) override;
    std::optional<StoreProblem> commit() override;
    void rollback() override;
    std::string place() const override;

private:
    struct Database;
    SqliteSettings(std::filesystem::path file, Log& log, std::unique_ptr<Database> database, bool readOnly);
    static SqliteOpenResult prepare(const std::filesystem::path& file, Log& log,
                                    std::unique_ptr<Database> database, bool readOnly);
    void warnAboutUnreadableRows() const;

    std::filesystem::path file_;
    Log& log_;
    std::unique_ptr<Database> database_;
    bool readOnly_;
};

}  // namespace engine
