#include "engine/settings/SqliteSettings.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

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
const char* const createTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
const std::vector<std::vector<std::string>> expectedColumns = {
    {"key", "TEXT", "1"}, {"type", "TEXT", "0"}, {"value", "", "0"}};
const char* const selectSql = "SELECT type, value FROM settings WHERE key = ?1";
const char* const upsertSql =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Broken: the file itself is unusable and goes aside. Failed: something around it is wrong
// (permissions, a full disk, a lock held too long), so the file is left alone and open fails.
enum class Outcome { Usable, Broken, Failed };

struct Attempt {
    Outcome outcome = Outcome::Usable;
    std::string reason;
    Connection connection;
    int code = SQLITE_OK;  // SQLite's primary result code when SQLite reported the problem
};

Attempt problem(Outcome outcome, std::string reason) {
    return {outcome, std::move(reason), nullptr};
}

Attempt sqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
    Attempt attempt =
        problem(broken ? Outcome::Broken : Outcome::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    attempt.code = primary;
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

enum class Schema { Present, Missing };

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

Attempt openAndCheck(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) return sqliteProblem(raw, rc);
    // Until the file is known to be good, closing must not change it: no checkpoint into it, and
    // its -wal kept to be moved aside with it. (Only the -shm, an index SQLite rebuilds from the
    // -wal, may be rewritten while the file is checked.)
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A second copy of the game may hold the write lock for a moment; wait rather than fail.
    sqlite3_busy_timeout(raw, 2000);

    int step = SQLITE_OK;
    const auto integrity = query(raw, "PRAGMA integrity_check", step);
    if (step != SQLITE_OK) return sqliteProblem(raw, step);
    if (integrity != std::vector<std::vector<std::string>>{{"ok"}})
        return problem(Outcome::Broken, "integrity check failed: " + firstProblem(integrity));

    // The schema is read before anything is written, so a foreign database is moved aside untouched.
    Schema schema = Schema::Missing;
    if (auto wrong = checkSchema(raw, schema)) return std::move(*wrong);

    const auto mode = query(raw, "PRAGMA journal_mode=WAL", step);
    if (step != SQLITE_OK) return sqliteProblem(raw, step);
    if (mode != std::vector<std::vector<std::string>>{{"wal"}})
        return problem(Outcome::Failed,
                       "cannot use write-ahead logging (journal mode is " + joined(mode) + ")");
    // FULL syncs the log at every commit, so a value survives power loss, not just a killed
    // process (which NORMAL already survives). Writes come from player actions, a few per
    // scene, so the cost of one sync each goes unnoticed.
    query(raw, "PRAGMA synchronous=FULL", step);
    if (step != SQLITE_OK) return sqliteProblem(raw, step);
    if (schema == Schema::Missing) {
        query(raw, createTable, step);
        if (step != SQLITE_OK) return sqliteProblem(raw, step);
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {Outcome::Usable, {}, std::move(connection)};
}

bool readableFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) && std::ifstream(file, std::ios::binary).good();
}

Attempt tryOpen(const fs::path& file) {
    Attempt attempt = openAndCheck(file);
    // SQLite says CANTOPEN both for a file it cannot read and for a -wal or -shm it cannot
    // create beside a good one (a read-only folder); only the first is the file's fault.
    if (attempt.code == SQLITE_CANTOPEN && readableFile(file)) attempt.outcome = Outcome::Failed;
    return attempt;
}

// The one wall-clock read outside the game: it only names a moved-aside file.
std::chrono::system_clock::time_point wallClockNow() {
    return std::chrono::system_clock::now();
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

}  // namespace

struct SqliteSettings::Database {
    Connection connection;  // declared first: closed after the statements are finalized
    Statement select;
    Statement upsert;
};

SqliteSettings::SqliteSettings(fs::path file, Log& log, std::unique_ptr<Database> database)
    : file_(std::move(file)), log_(log), database_(std::move(database)) {}

SqliteSettings::~SqliteSettings() = default;

SqliteOpenResult SqliteSettings::open(const fs::path& dataDirectory, Log& log, WallClock clock) {
    const fs::path file = dataDirectory / fileName;
    Attempt attempt = tryOpen(file);
    std::error_code ec;
    if (attempt.outcome == Outcome::Broken && fs::exists(file, ec)) {
        attempt.connection.reset();
        const MovedAside moved = moveAside(file, clock ? clock() : wallClockNow());
        if (!moved.ok())
            return {nullptr, "settings store " + file.string() + " is unusable (" + attempt.reason +
                                 ") and could not be moved aside: " + moved.error};
        log.warning("settings store " + file.string() + " was unusable (" + attempt.reason +
                    "); moved it to " + moved.target.string() + " and started with fresh settings");
        attempt = tryOpen(file);
    }
    const auto cannotOpen = [&](const std::string& reason) -> SqliteOpenResult {
        return {nullptr, "cannot open settings store " + file.string() + ": " + reason};
    };
    if (attempt.outcome != Outcome::Usable) return cannotOpen(attempt.reason);

    auto database = std::make_unique<Database>();
    database->connection = std::move(attempt.connection);
    for (auto [sql, statement] :
         {std::pair{selectSql, &database->select}, std::pair{upsertSql, &database->upsert}}) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(database->connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return cannotOpen(sqlite3_errmsg(database->connection.get()));
    }
    std::unique_ptr<SqliteSettings> store(new SqliteSettings(file, log, std::move(database)));
    store->warnAboutUnreadableRows();
    return {std::move(store), {}};
}

void SqliteSettings::warnAboutUnreadableRows() const {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(database_->connection.get(), "SELECT key, type, value FROM settings", -1, &raw,
                       nullptr);
    const Statement all(raw);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        if (decode(raw, 1)) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        log_.warning("settings store " + file_.string() + ": key \"" + (key ? key : "") + "\" is stored as " +
                     (type ? type : "") + " but its value is not one; it reads as missing");
    }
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

void SqliteSettings::write(std::string_view key, const StoredValue& value) {
    sqlite3_stmt* upsert = database_->upsert.get();
    const StatementUse use(upsert);
    bindText(upsert, 1, key);
    sqlite3_bind_text(upsert, 2, storedTypeName(value), -1, SQLITE_STATIC);
    bindValue(upsert, 3, value);
    if (sqlite3_step(upsert) != SQLITE_DONE)
        log_.error("settings store " + file_.string() + ": cannot store \"" + std::string(key) +
                   "\": " + sqlite3_errmsg(database_->connection.get()));
}

}  // namespace engine
