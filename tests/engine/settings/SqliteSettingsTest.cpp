/*
 * Opens SqliteSettings on real files in a scratch folder and checks what comes back: a sound store
 * keeps its values and types, an unusable file is moved aside under a dated name and replaced by a
 * fresh store, and a place that cannot be written gives an error and moves nothing. rowsOf reaches
 * the same file through a second SQLite connection, to inspect rows or to plant foreign tables and
 * bad rows. The fixture keeps one folder and one log for all opens in a test, so stores are
 * closed, by scope or as temporaries, before the file is touched from outside.
 */
#include "engine/settings/SqliteSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>

#include "support/CaseName.h"
#include "support/Frozen.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::SqliteSettings;
using engine::StoredValue;

// The clock handed to open() and the name it must produce: 2025-03-14 09:26:53 UTC becomes
// 20250314T092653Z. The two constants have to change together.
const auto brokenAt = std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + 9h + 26min + 53s;
const char* const movedName = "settings.sqlite.corrupt-20250314T092653Z";

// Another program's view of a database file: its own connection, plain SQL.
std::vector<std::string> rowsOf(const fs::path& file, const std::string& sql) {
    // sqlite3_open creates a missing file, which is how writeForeignDatabase makes its database
    // from nothing.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::vector<std::string> rows;
    char* error = nullptr;
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int count, char** values, char**) {
            // SQLite calls this once per result row. Columns are joined with "|" and a null
            // pointer becomes "NULL", so a row (coins, int) reads "coins|int"; statements without
            // results leave the list empty.
            std::string row;
            for (int i = 0; i < count; ++i)
                row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            // Any other return value would make sqlite3_exec stop and report SQLITE_ABORT.
            return 0;
        },
        &rows, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    // The message is still null after a success, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

class SqliteSettingsTest : public testing::Test {
protected:
    std::unique_ptr<SqliteSettings> open() {
        // The fixed clock makes the moved-aside name predictable. The log is the fixture's own, so
        // warnings from several opens in one test add up unless the test clears it.
        auto opened = SqliteSettings::open(folder.path(), log, [] { return brokenAt; });
        EXPECT_TRUE(opened.ok()) << opened.error;
        return std::move(opened.store);
    }
    fs::path file() const { return folder / SqliteSettings::fileName; }

    testsupport::ScratchDirectory folder;
    engine::Log log;
};

TEST_F(SqliteSettingsTest, ValuesAndTypesSurviveCloseAndReopen) {
    {
        // The inner scope destroys the store, so the values checked below must come from the file
        // and not from memory.
        auto store = open();
        store->setInt("coins", 100);
        store->setFloat("Music", 0.75f);
        store->setString("Skybox", "Traffic");
        store->setInt("Sound", 1);
        // The second write to "Sound" changes its type as well as its value: the int 1 must be
        // gone after reopening, leaving only the float 0.5.
        store->setFloat("Sound", 0.5f);
    }
    auto store = open();
    EXPECT_EQ(store->get("coins"), StoredValue(100));
    EXPECT_EQ(store->get("Music"), StoredValue(0.75f));
    EXPECT_EQ(store->get("Skybox"), StoredValue(std::string("Traffic")));
    EXPECT_EQ(store->get("Sound"), StoredValue(0.5f));
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

TEST_F(SqliteSettingsTest, FileHoldsOneTypedRowPerKeyInWriteAheadMode) {
    {
        auto store = open();
        store->setInt("coins", 100);
        store->setFloat("Music", 1.0f);
        store->setString("TrainUnlocked1", "true");
    }
    EXPECT_EQ(rowsOf(file(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // SQLite compares text by bytes by default, so the capitals in "Music" and "TrainUnlocked1"
    // sort before "coins". typeof shows the storage class really used, next to the type name the
    // store wrote.
    EXPECT_EQ(rowsOf(file(), "SELECT key, type, typeof(value), value FROM settings ORDER BY key"),
              (std::vector<std::string>{"Music|float|real|1.0", "TrainUnlocked1|string|text|true",
                                        "coins|int|integer|100"}));
}

struct BrokenFile {
    const char* name;
    std::function<void(const testsupport::ScratchDirectory&)> make;
    const char* reason;  // how the reason begins: SQLite's own details follow some
};

// A store of a few pages whose page `page` gets 40 bytes overwritten at `offset`.
void writeDamagedStore(const testsupport::ScratchDirectory& folder, int page, int offset) {
    {
        // A separate log keeps this preparation out of the fixture's log, where the test expects
        // exactly one line. The opened store is a temporary and is closed at the end of its
        // statement.
        engine::Log quiet;
        SqliteSettings::open(folder.path(), quiet);
    }
    // The recursive query counts i from 0 to 399 and inserts 400 rows, key0 to key399, each
    // holding forty letters v. Closing this last connection also copies the write-ahead log into
    // the main file, so the bytes read next include the rows.
    rowsOf(folder / SqliteSettings::fileName,
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) "
           "INSERT INTO settings SELECT 'key' || i, 'string', printf('%.40c', 'v') FROM n");
    std::string bytes = folder.read("settings.sqlite");
    // Ensures that the pages to be damaged exist: with 4096-byte pages the file must be longer
    // than eight of them, and the cases use pages 1 and 4.
    ASSERT_GT(bytes.size(), 8 * 4096u);
    // Pages count from zero here, so page 4 with offset 200 overwrites bytes 16584 to 16623.
    // Replacing 40 bytes by 40 keeps the file length and shifts nothing else.
    bytes.replace(page * 4096 + offset, 40, std::string(40, '\x7f'));
    folder.write("settings.sqlite", bytes);
}

void writeForeignDatabase(const testsupport::ScratchDirectory& folder, const char* sql) {
    rowsOf(folder / SqliteSettings::fileName, sql);
}

// The cases go from a file SQLite rejects outright, through valid databases with the wrong tables,
// to stores with the right schema but damaged pages. Each reason is only matched as a prefix of
// what the warning gives in parentheses.
const BrokenFile brokenFiles[] = {
    {"garbage bytes",
     [](auto& f) { f.write("settings.sqlite", std::string(3000, '\x5a') + "not a database"); },
     "file is not a database"},
    {"another program's database",
     [](auto& f) {
         writeForeignDatabase(f, "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)");
     },
     "wrong schema: no settings table, holds scores"},
    {"settings table of another shape",
     [](auto& f) { writeForeignDatabase(f, "CREATE TABLE settings (name TEXT, value)"); },
     "wrong schema: table settings has columns (name TEXT, value), expected (key TEXT PRIMARY KEY, type "
     "TEXT, "
     "value)"},
    {"settings table without a unique key",
     [](auto& f) { writeForeignDatabase(f, "CREATE TABLE settings (key TEXT, type TEXT, value)"); },
     "wrong schema: table settings has columns (key TEXT, type TEXT, value), expected (key TEXT PRIMARY KEY, "
     "type TEXT, value)"},
    {"damaged page header", [](auto& f) { writeDamagedStore(f, 1, 8); }, "database disk image is malformed"},
    {"damaged rows", [](auto& f) { writeDamagedStore(f, 4, 200); }, "integrity check failed: On tree page "},
};

class BrokenSettingsFile : public SqliteSettingsTest, public testing::WithParamInterface<BrokenFile> {};

// The file's bytes are captured before the first open, so the comparison with the moved file shows
// that neither the checks nor the move changed it.
TEST_P(BrokenSettingsFile, IsMovedAsideUntouchedWithOneWarningAndTheGameStartsFresh) {
    GetParam().make(folder);
    const std::string original = folder.read("settings.sqlite");
    {
        auto store = open();
        // The damaged stores did contain key1, so its absence shows that the new store starts
        // empty instead of salvaging rows from the old one.
        EXPECT_FALSE(store->hasKey("key1"));
        EXPECT_EQ(store->getInt("coins"), 0);
        store->setInt("coins", 100);
    }
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << testing::PrintToString(log.texts());
    const engine::LogLine& line = log.lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    const fs::path moved = folder / movedName;
    EXPECT_THAT(line.text, testing::StartsWith("settings store " + file().string() + " was unusable (" +
                                               GetParam().reason));
    EXPECT_THAT(line.text,
                testing::EndsWith("); moved it to " + moved.string() + " and started with fresh settings"));
    // The reason may carry text from SQLite or from a table definition; the warning must stay a
    // single line all the same.
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    EXPECT_EQ(folder.read(movedName), original);

    // Clearing the log lets the second open be judged alone: the replacement must be a sound store
    // that opens silently and still has the coins.
    log.clear();
    EXPECT_EQ(open()->getInt("coins"), 100);
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenSettingsFile, testing::ValuesIn(brokenFiles),
                         testsupport::caseName<BrokenFile>);

TEST_F(SqliteSettingsTest, ADirectoryInPlaceOfTheFileIsMovedAside) {
    // A directory under the store's name cannot be opened as a database. It must be moved whole,
    // with the file inside it, rather than emptied or deleted.
    fs::create_directory(file());
    folder.write("settings.sqlite/inside", "kept");
    EXPECT_FALSE(open()->hasKey("coins"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(folder.read(std::string(movedName) + "/inside"), "kept");
}

TEST_F(SqliteSettingsTest, CompanionFilesMoveWithTheBrokenFile) {
    // SQLite finds a database's log and index by these name suffixes, so companions left behind
    // would be taken for those of the fresh store.
    folder.write("settings.sqlite", "garbage");
    folder.write("settings.sqlite-wal", "old log");
    folder.write("settings.sqlite-shm", "old index");
    {
        auto store = open();
        store->setInt("coins", 5);
    }
    EXPECT_EQ(folder.read(std::string(movedName) + "-wal"), "old log");
    // The -shm is only an index that SQLite rebuilds from the log, so it may be rewritten.
    EXPECT_TRUE(fs::exists(folder / (std::string(movedName) + "-shm")));
    EXPECT_EQ(open()->getInt("coins"), 5);
    // Two opens but one warning: only the first met the broken file.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqliteSettingsTest, AnEarlierMovedAsideFileIsNeverOverwritten) {
    // The clock is fixed, so the second broken file wants the very name taken here and has to get
    // the suffix "-2" instead.
    folder.write(movedName, "first broken file");
    folder.write("settings.sqlite", "second broken file");
    open();
    EXPECT_EQ(folder.read(movedName), "first broken file");
    EXPECT_EQ(folder.read(std::string(movedName) + "-2"), "second broken file");
}

// One row to insert as raw SQL. The value is pasted in unquoted, so "5" arrives as an integer
// while "'yes'" arrives as text.
struct BadRow {
    const char* key;
    const char* type;
    const char* value;  // SQL literal
};

TEST_F(SqliteSettingsTest, RowsThatDoNotMatchTheirTypeReadAsMissingWithAWarningEach) {
    open()->setInt("coins", 100);
    // Each row breaks its declared type in its own way: text in a number, 2^40 which exceeds a
    // 32-bit int, 1e300 which exceeds the float range, an integer stored as string, and a type
    // name the store does not know.
    const BadRow rows[] = {
        {"PP", "int", "'yes'"},        {"LevelsUnlocked", "int", "1099511627776"},
        {"Music", "float", "'loud'"},  {"Sound", "float", "1e300"},
        {"AvatarName", "string", "5"}, {"Skybox", "colour", "'Day'"},
    };
    for (const BadRow& row : rows)
        rowsOf(file(), std::string("INSERT INTO settings VALUES ('") + row.key + "', '" + row.type + "', " +
                           row.value + ")");

    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 100);
    std::vector<std::string> expected;
    // Expected lines are built in insertion order, one per row, and the whole log is compared, so
    // a repeated warning would fail the test too.
    for (const BadRow& row : rows) {
        EXPECT_FALSE(store->hasKey(row.key)) << row.key;
        expected.push_back("settings store " + file().string() + ": key \"" + row.key + "\" is stored as " +
                           row.type + " but its value is not one; it reads as missing");
    }
    EXPECT_EQ(log.texts(), expected);

    // A lazy default repairs such a key by writing it again.
    store->setInt("PP", 1);
    EXPECT_EQ(store->getInt("PP"), 1);
}

TEST_F(SqliteSettingsTest, AFolderThatCannotHoldTheFileIsReportedNotMovedAside) {
    // A regular file as parent makes the folder impossible to create. Nothing broken exists at
    // that path, so the answer is an error and an empty log, not a move.
    folder.write("plain-file", "a file, not a folder");
    const fs::path impossible = folder / "plain-file" / "sub";
    const auto opened = SqliteSettings::open(impossible, log);
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.error, "cannot open settings store " + (impossible / "settings.sqlite").string() +
                                ": unable to open database file");
    EXPECT_EQ(folder.read("plain-file"), "a file, not a folder");
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

TEST_F(SqliteSettingsTest, ABrokenFileThatCannotBeMovedIsReportedAndKept) {
    folder.write("settings.sqlite", "garbage");
    // As a local it is destroyed before the fixture's folder, which outlives the test body.
    const testsupport::Frozen frozen(folder.path());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark folders immutable";

    const auto opened = SqliteSettings::open(folder.path(), log, [] { return brokenAt; });
    EXPECT_FALSE(opened.ok());
    // The error has to name both failures, why the file is unusable and why the move failed, since
    // no log line is written in this case.
    EXPECT_EQ(opened.error,
              "settings store " + file().string() +
                  " is unusable (file is not a database) and could not be moved aside: cannot move " +
                  file().string() + " to " + (folder / movedName).string() + ": Operation not permitted");
    EXPECT_EQ(folder.read("settings.sqlite"), "garbage");
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

TEST_F(SqliteSettingsTest, AGoodFileInAFolderThatCannotChangeIsReportedAndKept) {
    // The temporary store is closed at the end of this statement, so the bytes read next are those
    // of a store at rest.
    open()->setInt("coins", 100);
    const std::string before = folder.read("settings.sqlite");
    const testsupport::Frozen frozen(folder.path());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark folders immutable";

    // Write-ahead mode needs companion files next to the database, which an immutable folder
    // refuses. The file itself is sound, so it must not be treated as broken.
    const auto opened = SqliteSettings::open(folder.path(), log);
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.error,
              "cannot open settings store " + file().string() + ": unable to open database file");
    EXPECT_EQ(folder.read("settings.sqlite"), before);
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

}  // namespace
