#include "engine/settings/SqliteSettings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/compat/Browser.h"
#include "engine/settings/MoveAside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The value column has no declared type, so SQLite keeps each value exactly as bound: the text
// "12" stays text, and the type column says how the game wrote it.
// IF NOT EXISTS: two first launches at once both find no table, and the second must not fail on
// the table the first just made.
const char* const createTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
const std::vector<std::vector<std::string>> expectedColumns = {
    {"key", "TEXT", "1"}, {"type", "TEXT", "0"}, {"value", "", "0"}};
const char* const selectSql = "SELECT type, value FROM settings WHERE key = ?1";
const char* const allSql = "SELECT key, type, value FROM settings";
const char* const upsertSql =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Broken: the file itself is unusable and goes aside. Failed: something around it is wrong
// (permissions, a full disk, a lock held too long), so the file is left alone and open fails.
enum class Outcome { Usable, Broken, Failed };
// ReadOnly: only to look at the values; nothing is created or changed. AsItLies: the same, reading
// the file alone, as SQLite does for a file that nothing writes (it ignores any -wal beside it).
enum class Access { ReadWrite, ReadOnly, AsItLies };
enum class Schema { Present, Missing };

struct Attempt {
    Outcome outcome = Outcome::Usable;
    std::string reason;
    Connection connection;
    int code = SQLITE_OK;  // SQLite's primary result code when SQLite reported the problem
    StoreFailure cause = StoreFailure::DiskError;
    bool readOnly = false;  // SQLite could open the file only for reading
    Schema schema = Schema::Missing;
};

Attempt problem(Outcome outcome, std::string reason) {
    return {outcome, std::move(reason), nullptr};
}

// What SQLite's result code `rc` means for the player, with SQLite's words for the log. Behind
// "disk I/O error" the system's error tells a full disk or a read-only one; SQLite keeps the last
// one it saw, which after a failed open may be some later look around, so only those two kinds
// are believed.
StoreProblem sqliteFailure(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    StoreProblem problem{StoreFailure::DiskError, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    if (primary == SQLITE_FULL) {
        problem.cause = StoreFailure::DiskFull;
    } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        problem.cause = StoreFailure::Busy;
    } else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH) {
        problem.cause = StoreFailure::ReadOnly;
    } else if ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && db) {
        const int systemError = sqlite3_system_errno(db);
        problem.cause = failureOfErrno(systemError);
        if (problem.cause != StoreFailure::DiskError)
            problem.detail += std::string(": ") + std::strerror(systemError);
    }
    return problem;
}

Attempt sqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
    const StoreProblem failure = sqliteFailure(db, rc);
    // A known kind of trouble (a full disk) leads the reason; otherwise SQLite's words say it all.
    Attempt attempt = problem(broken ? Outcome::Broken : Outcome::Failed,
                              failure.cause == StoreFailure::DiskError ? failure.detail : failure.text());
    attempt.code = primary;
    attempt.cause = failure.cause;
    return attempt;
}

// Runs one statement and returns its rows as text (NULL as ""); rc is the last result code.
std::vector<std::vector<std::string>> query(sqlite3* db, const char* sql, int& rc) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    if (rc != SQLITE_OK) return rows;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(raw); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            row.emplace_back(text ? text : "");
        }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return rows;
}

std::string joined(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) text += (text.empty() ? "" : ", ") + (row.empty() ? "" : row[0]);
    return text;
}

// Rows of (name, type, pk) as a column list: "key TEXT PRIMARY KEY, type TEXT, value".
std::string columnList(const std::vector<std::vector<std::string>>& columns) {
    std::string text;
    for (const auto& column : columns) {
        if (!text.empty()) text += ", ";
        text += column[0];
        if (!column[1].empty()) text += " " + column[1];
        if (column[2] != "0") text += " PRIMARY KEY";
    }
    return text;
}

// The integrity check answers in blocks of lines under a "*** in database main ***" heading;
// the first real line is enough to say why a file was set aside, and keeps the log line one line.
std::string firstProblem(const std::vector<std::vector<std::string>>& integrity) {
    for (const auto& row : integrity) {
        std::istringstream lines(row.empty() ? "" : row[0]);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && !line.starts_with("***")) return line;
    }
    return "no details";
}

// The store's table as this game creates it, or an empty database; anything else is another file.
std::optional<Attempt> checkSchema(sqlite3* db, Schema& schema) {
    int rc = SQLITE_OK;
    const auto columns =
        query(db, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid", rc);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    if (columns == expectedColumns) {
        schema = Schema::Present;
        return std::nullopt;
    }
    if (!columns.empty())
        return problem(Outcome::Broken, "wrong schema: table settings has columns (" + columnList(columns) +
                                            "), expected (" + columnList(expectedColumns) + ")");
    const auto objects = query(db, "SELECT name FROM sqlite_schema", rc);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    if (!objects.empty())
        return problem(Outcome::Broken, "wrong schema: no settings table, holds " + joined(objects));
    schema = Schema::Missing;
    return std::nullopt;
}

const char* kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::character:
            return "a character device";
        case fs::file_type::block:
            return "a block device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a file";
    }
}

// What stands at the file's path, before SQLite touches it: SQLite would block for ever reading
// a FIFO, and would put its -wal beside a device, so only a regular file (or nothing yet) is
// opened. A folder in its place is set aside like a broken file; a symbolic link to nothing is
// left alone, as its target may only be out of reach for now.
std::optional<Attempt> checkPlace(const fs::path& file) {
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return std::nullopt;
    const fs::file_type type = fs::status(file, ec).type();
    if (type == fs::file_type::regular) return std::nullopt;
    if (type == fs::file_type::directory) return problem(Outcome::Broken, "it is a folder");
    if (type == fs::file_type::not_found)
        return problem(Outcome::Failed, "it is a symbolic link to " + fs::read_symlink(file, ec).string() +
                                            ", which does not exist");
    if (ec) return problem(Outcome::Failed, "cannot look at it: " + ec.message());
    return problem(Outcome::Failed, std::string("it is ") + kindOf(type) + ", not a file");
}

constexpr int busyTimeoutMs = 5000;

std::optional<Attempt> useWriteAheadLog(sqlite3* db) {
    int step = SQLITE_OK;
    const auto mode = query(db, "PRAGMA journal_mode=WAL", step);
    if (step != SQLITE_OK) return sqliteProblem(db, step);
    if (mode != std::vector<std::vector<std::string>>{{"wal"}})
        return problem(Outcome::Failed,
                       "cannot use write-ahead logging (journal mode is " + joined(mode) + ")");
    return std::nullopt;
}

// Syncs a file or folder to the disk; false, with errno set, when it cannot be.
bool syncToDisk(const fs::path& path, int openFlags) {
    const int fd = ::open(path.c_str(), openFlags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// Makes a file that holds nothing yet the store: the table, then write-ahead logging. The file has
// nothing to lose yet, so these steps skip SQLite's syncs (its journal still undoes a step that a
// killed copy left half done); the file and its folder are synced before the first commit puts a
// value in the log that relies on them (SqliteSettings::commit), so a first launch reaches its
// first frame without waiting on the disk.
// The table is made in one transaction, so a second copy opening the same new file waits for it
// instead of seeing half of it.
std::optional<Attempt> createStore(sqlite3* db) {
    for (const char* sql : {"PRAGMA synchronous=OFF", "BEGIN IMMEDIATE", createTable, "COMMIT"}) {
        int step = SQLITE_OK;
        query(db, sql, step);
        if (step != SQLITE_OK) return sqliteProblem(db, step);
    }
    return useWriteAheadLog(db);
}

// The file as a URI that asks SQLite to read it as it lies on disk.
std::string asItLies(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        // A URI's own marks in a folder's name are written as %xx.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

Attempt openAndCheck(const fs::path& file, Access access) {
    if (auto wrong = checkPlace(file)) return std::move(*wrong);
    sqlite3* raw = nullptr;
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::AsItLies ? asItLies(file) : file.string();
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) return sqliteProblem(raw, rc);
    // Until the file is known to be good, closing must not change it: no checkpoint into it, and
    // its -wal kept to be moved aside with it. (Only the -shm, an index SQLite rebuilds from the
    // -wal, may be rewritten while the file is checked.)
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A second copy of the game may hold the write lock for a moment; wait rather than fail.
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    // A file the process may not write (immutable, on a read-only mount) is opened for reading.
    const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;

    int step = SQLITE_OK;
    const auto integrity = query(raw, "PRAGMA integrity_check", step);
    if (step != SQLITE_OK) return sqliteProblem(raw, step);
    if (integrity != std::vector<std::vector<std::string>>{{"ok"}})
        return problem(Outcome::Broken, "integrity check failed: " + firstProblem(integrity));

    // The schema is read before anything is written, so a foreign database is moved aside untouched.
    Schema schema = Schema::Missing;
    if (auto wrong = checkSchema(raw, schema)) return std::move(*wrong);
    if (readOnly) {
        Attempt attempt{Outcome::Usable, {}, std::move(connection)};
        attempt.readOnly = true;
        attempt.schema = schema;
        return attempt;
    }

    if (schema == Schema::Missing) {
        if (auto failed = createStore(raw)) return std::move(*failed);
    } else if (auto failed = useWriteAheadLog(raw)) {
        return std::move(*failed);
    }
    // FULL syncs the log at every commit, so a value survives power loss, not just a killed
    // process (which NORMAL already survives). Writes come from player actions, one transaction
    // each, so the cost of one sync each goes unnoticed.
    query(raw, "PRAGMA synchronous=FULL", step);
    if (step != SQLITE_OK) return sqliteProblem(raw, step);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Attempt attempt{Outcome::Usable, {}, std::move(connection)};
    attempt.schema = Schema::Present;
    return attempt;
}

bool readableFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) && std::ifstream(file, std::ios::binary).good();
}

Attempt tryOpen(const fs::path& file, Access access) {
    Attempt attempt = openAndCheck(file, access);
    // SQLite says CANTOPEN both for a file it cannot read and for a -wal or -shm it cannot
    // create beside a good one (a read-only folder); only the first is the file's fault.
    if (attempt.code == SQLITE_CANTOPEN && readableFile(file)) attempt.outcome = Outcome::Failed;
    return attempt;
}

// The one wall-clock read outside the game: it only names a moved-aside file.
std::chrono::system_clock::time_point wallClockNow() {
    return std::chrono::system_clock::now();
}

// Copies of the game open a folder's store one at a time. A fresh file goes through SQLite's
// rollback journal until it is switched to write-ahead logging, and a second copy reading it then
// can find that journal deleted under it ("disk I/O error"); once set up, copies share it safely.
// The lock is on the folder, so it adds no file; a copy that holds it longer than a lock is
// waited for (stopped in a debugger, say) is not waited for any more.
class OpeningLock {
public:
    explicit OpeningLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        for (int waited = 0; flock(fd_, LOCK_EX | LOCK_NB) != 0 && waited < busyTimeoutMs; waited += 10)
            sqlite3_sleep(10);
    }
    ~OpeningLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
    }
    OpeningLock(const OpeningLock&) = delete;
    OpeningLock& operator=(const OpeningLock&) = delete;

private:
    int fd_;
};

bool emptyFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

// A log that holds nothing: what it would say, its file says for itself.
bool emptyOrMissing(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec || size == 0;
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(statement, index, *f);
    else
        bindText(statement, index, std::get<std::string>(value));
}

// The value in columns (type, value) starting at `column`, if it is what its type says.
std::optional<StoredValue> decode(sqlite3_stmt* statement, int column) {
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const std::string_view type = typeText ? typeText : "";
    const int valueColumn = column + 1;
    const int stored = sqlite3_column_type(statement, valueColumn);
    if (type == "int" && stored == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(statement, valueColumn);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (type == "float" && stored == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(statement, valueColumn);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
        return static_cast<float>(v);
    }
    if (type == "string" && stored == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, valueColumn)));
    }
    return std::nullopt;
}

// Resets a reused statement when its use ends, so no read snapshot stays open between calls
// (an open one would keep the log from being checkpointed).
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Runs a statement that returns no rows.
std::optional<StoreProblem> run(sqlite3* db, const Statement& statement) {
    const StatementUse use(statement.get());
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    return sqliteFailure(db, rc);
}

}  // namespace

struct SqliteSettings::Database {
    Connection connection;  // declared first: closed after the statements are finalized
    Statement select;
    Statement upsert;
    Statement all;
    Statement begin;
    Statement commit;
    Statement rollback;
    // The file and its folder are not known to be on the disk yet (see commit()).
    bool unsynced = true;
};

SqliteSettings::SqliteSettings(fs::path file, Log& log, std::unique_ptr<Database> database, bool readOnly)
    : SettingsStore(&log, readOnly ? "settings store " + file.string() + " can only be read" : std::string(),
                    readOnly ? StoreFailure::ReadOnly : StoreFailure::None),
      file_(std::move(file)),
      log_(log),
      database_(std::move(database)),
      readOnly_(readOnly) {}

SqliteSettings::~SqliteSettings() = default;

SqliteOpenResult SqliteSettings::open(const fs::path& dataDirectory, Log& log, WallClock clock) {
    const fs::path file = dataDirectory / fileName;
    const OpeningLock lock(dataDirectory);
    const bool wasEmpty = emptyFile(file);
    Attempt attempt = tryOpen(file, Access::ReadWrite);
    std::error_code ec;
    if (attempt.outcome == Outcome::Broken && fs::exists(file, ec)) {
        attempt.connection.reset();
        const MovedAside moved = moveAside(file, clock ? clock() : wallClockNow());
        if (!moved.ok())
            return {nullptr,
                    "settings store " + file.string() + " is unusable (" + attempt.reason +
                        ") and could not be moved aside: " + moved.error,
                    StoreFailure::DiskError};
        log.warning("settings store " + file.string() + " was unusable (" + attempt.reason +
                    "); moved it to " + moved.target.string() + " and started with fresh settings");
        attempt = tryOpen(file, Access::ReadWrite);
    }
    const auto cannotOpen = [&](const std::string& reason, StoreFailure cause) -> SqliteOpenResult {
        return {nullptr, "cannot open settings store " + file.string() + ": " + reason, cause};
    };
    if (attempt.outcome != Outcome::Usable) return cannotOpen(attempt.reason, attempt.cause);
    if (attempt.schema == Schema::Missing)
        return cannotOpen("it can only be read and holds no settings", StoreFailure::ReadOnly);
    // An empty file is what a crash while the store was first made leaves, or a truncation.
    if (wasEmpty)
        log.warning("settings store " + file.string() + " was an empty file; started with fresh settings");

    auto database = std::make_unique<Database>();
    database->connection = std::move(attempt.connection);
    return prepare(file, log, std::move(database), attempt.readOnly);
}

SqliteOpenResult SqliteSettings::openForReading(const fs::path& dataDirectory, Log& log) {
    const fs::path file = dataDirectory / fileName;
    const OpeningLock lock(dataDirectory);
    std::error_code ec;
    SqliteOpenResult absent{nullptr, {}, StoreFailure::None, true};
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return absent;
    Attempt attempt = tryOpen(file, Access::ReadOnly);
    // Reading a store in write-ahead-log mode needs room for its index beside it, which a full disk
    // does not have. With nothing in the log the file holds every value, and is read as it lies.
    if (attempt.outcome == Outcome::Failed && attempt.cause == StoreFailure::DiskFull &&
        emptyOrMissing(file.string() + "-wal"))
        attempt = tryOpen(file, Access::AsItLies);
    if (attempt.outcome != Outcome::Usable)
        return {nullptr, "cannot read settings store " + file.string() + ": " + attempt.reason,
                attempt.cause};
    if (attempt.schema == Schema::Missing) return absent;
    auto database = std::make_unique<Database>();
    database->connection = std::move(attempt.connection);
    return prepare(file, log, std::move(database), true);
}

SqliteOpenResult SqliteSettings::prepare(const fs::path& file, Log& log, std::unique_ptr<Database> database,
                                         bool readOnly) {
    const std::pair<const char*, Statement*> statements[] = {
        {selectSql, &database->select}, {upsertSql, &database->upsert},
        {allSql, &database->all},       {"BEGIN IMMEDIATE", &database->begin},
        {"COMMIT", &database->commit},  {"ROLLBACK", &database->rollback},
    };
    for (auto [sql, statement] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(database->connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK)
            return {nullptr,
                    "cannot open settings store " + file.string() + ": " +
                        sqlite3_errmsg(database->connection.get()),
                    StoreFailure::DiskError};
    }
    std::unique_ptr<SqliteSettings> store(new SqliteSettings(file, log, std::move(database), readOnly));
    store->warnAboutUnreadableRows();
    return {std::move(store), {}};
}

void SqliteSettings::warnAboutUnreadableRows() const {
    sqlite3_stmt* all = database_->all.get();
    const StatementUse use(all);
    while (sqlite3_step(all) == SQLITE_ROW) {
        if (decode(all, 1)) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
        log_.warning("settings store " + file_.string() + ": key \"" + (key ? key : "") + "\" is stored as " +
                     (type ? type : "") + " but its value is not one; it reads as missing");
    }
}

MemorySettings::Values SqliteSettings::values() const {
    MemorySettings::Values values;
    sqlite3_stmt* all = database_->all.get();
    const StatementUse use(all);
    while (sqlite3_step(all) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(all, 0));
        if (auto value = decode(all, 1))
            values.insert_or_assign(std::string(key ? key : "", bytes), std::move(*value));
    }
    return values;
}

std::optional<StoredValue> SqliteSettings::get(std::string_view key) const {
    sqlite3_stmt* select = database_->select.get();
    const StatementUse use(select);
    bindText(select, 1, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return decode(select, 0);
    if (rc != SQLITE_DONE)
        log_.error("settings store " + file_.string() + ": cannot read \"" + std::string(key) +
                   "\": " + sqlite3_errmsg(database_->connection.get()));
    return std::nullopt;
}

// A store that can only be read takes no lock: nothing it could write needs one.
std::optional<StoreProblem> SqliteSettings::begin() {
    if (readOnly_) return std::nullopt;
    return run(database_->connection.get(), database_->begin);
}

std::optional<StoreProblem> SqliteSettings::put(std::string_view key, const StoredValue& value) {
    if (readOnly_) return StoreProblem{StoreFailure::ReadOnly, "the file can only be read"};
    sqlite3_stmt* upsert = database_->upsert.get();
    const StatementUse use(upsert);
    bindText(upsert, 1, key);
    sqlite3_bind_text(upsert, 2, storedTypeName(value), -1, SQLITE_STATIC);
    bindValue(upsert, 3, value);
    const int rc = sqlite3_step(upsert);
    if (rc == SQLITE_DONE) return std::nullopt;
    return sqliteFailure(database_->connection.get(), rc);
}

std::optional<StoreProblem> SqliteSettings::commit() {
    // A value in the log is only as safe as the file it belongs to, which may have been made just
    // now, by this copy or another, without a sync: the first commit syncs it and its folder.
    if (database_->unsynced) {
        if (!syncToDisk(file_, O_RDONLY) || !syncToDisk(file_.parent_path(), O_RDONLY | O_DIRECTORY)) {
            const int error = errno;
            rollback();
            return StoreProblem{failureOfErrno(error),
                                "cannot sync the new file: " + std::string(std::strerror(error))};
        }
        database_->unsynced = false;
    }
    auto failed = run(database_->connection.get(), database_->commit);
    // SQLite ends the transaction itself after some failures (a full disk, an I/O error) and keeps
    // it open after others; either way nothing of it is kept.
    if (failed)
        rollback();
    else
        compat::persistDataFolder();  // in a browser, on to its storage
    return failed;
}

void SqliteSettings::rollback() {
    if (sqlite3_get_autocommit(database_->connection.get())) return;
    run(database_->connection.get(), database_->rollback);
}

std::string SqliteSettings::place() const {
    return "settings store " + file_.string();
}

}  // namespace engine
