// What the store does when the disk will not do what it asks: a file it may only read, a disk
// that is full, something other than a file where the file should be, an empty file, and a look
// that must not change anything.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "engine/settings/SqliteSettings.h"
#include "support/CaseName.h"
#include "support/Frozen.h"
#include "support/InChildProcess.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSettings;

// Brings about real operating system failures under the SQLite store, where the contract tests
// inject theirs. Limits and mounts that would upset the test runner are applied in a forked child,
// which sends back a text report for the parent to compare; the parent may then reopen the same
// folder to see what was left on disk. The error texts are compared word for word, so a change of
// wording in the store has to be made here too. The fixture does not check the log by itself:
// tests that care compare it explicitly.
class SqliteSettingsFault : public testing::Test {
protected:
    // Can return null after a failed expectation, so callers that keep the store check it first.
    // Used as `open()->setInt(...)`, the store is a temporary that closes at the end of the
    // statement, which puts the value on disk before the next step touches the file.
    std::unique_ptr<SqliteSettings> open() {
        auto opened = SqliteSettings::open(folder.path(), log);
        EXPECT_TRUE(opened.ok()) << opened.error;
        return std::move(opened.store);
    }
    fs::path file() const { return folder / SqliteSettings::fileName; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so the names are sorted before lists are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::ScratchDirectory folder;
    engine::Log log;
};

TEST_F(SqliteSettingsFault, AFileThatCanOnlyBeReadKeepsItsValuesAndRefusesEveryWrite) {
    // The value has to be stored and the store closed before the file is frozen, as nothing can be
    // written afterwards.
    open()->setInt("coins", 150);
    const testsupport::Frozen frozen(file());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark files immutable";

    // Opening succeeds although the file cannot be written: the store comes up read-only instead
    // of failing, so saved progress can still be shown.
    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->unsavedReason(), "settings store " + file().string() + " can only be read");
    EXPECT_EQ(store->getInt("coins"), 150);
    const std::string refused = "cannot store \"coins\" in settings store " + file().string() +
                                ": read-only (the file can only be read)";
    for (int value : {200, 250, 300}) EXPECT_EQ(store->setInt("coins", value).error, refused);
    EXPECT_FALSE(store->setString("Skybox", "Day").ok());
    EXPECT_EQ(store->getInt("coins"), 150);
    // Three refused ints and one refused string make four.
    EXPECT_EQ(store->failedCommits(), 4);
    EXPECT_EQ(store->unsavedCause(), engine::StoreFailure::ReadOnly);
    // Four failures, one line: the first refusal is logged, and the later ones with the same cause
    // are only counted, even the one for another key.
    EXPECT_EQ(log.texts(), std::vector<std::string>{refused});
    // Reading inside a transaction needs no lock the file cannot give.
    EXPECT_TRUE(store->transaction([&] { EXPECT_EQ(store->getInt("coins"), 150); }).ok());
}

using testsupport::limitFileSize;

TEST_F(SqliteSettingsFault, FailedWritesAreReturnedCountedAndLoggedOncePerCause) {
    open()->setInt("coins", 150);
    // The size limit holds for a whole process, so it is set in the child. The child also opens
    // its own store, because an SQLite connection must not be carried across a fork.
    const std::string report = testsupport::inChildProcess([&] {
        engine::Log childLog;
        auto store = SqliteSettings::open(folder.path(), childLog).store;
        if (!store) return std::string("no store");
        // Set only after the store is open, so it is the writes that fail and not the opening.
        limitFileSize(0);
        std::string out;
        // Repeats one key and mixes in another, to show that the log goes by cause and not by key:
        // four errors are returned, one is logged.
        for (const char* key : {"coins", "coins", "Music", "coins"})
            out += store->setInt(key, 200).error + "\n";
        out += "while full: " + std::to_string(store->getInt("coins")) + "\n";
        // The same store object must recover once there is room. The write of 300 succeeds, while
        // the count of 4 and the unsaved reason stay as a record of what was lost.
        limitFileSize(RLIM_INFINITY);
        out += "with room: " + std::string(store->setInt("coins", 300).ok() ? "stored" : "failed") + "\n";
        out += "failed commits: " + std::to_string(store->failedCommits()) + "\n";
        out += "unsaved: " + store->unsavedReason() + "\n";
        for (const auto& line : childLog.texts()) out += "log: " + line + "\n";
        return out;
    });
    // A write that hits the limit is reported as a disk error, whereas an opening that hits it, in
    // the tests below, is reported as a full disk.
    const std::string store = " in settings store " + file().string() + ": disk error (disk I/O error)";
    EXPECT_EQ(report, "cannot store \"coins\"" + store + "\n" +      //
                          "cannot store \"coins\"" + store + "\n" +  //
                          "cannot store \"Music\"" + store + "\n" +  //
                          "cannot store \"coins\"" + store + "\n" +  //
                          "while full: 150\n"
                          "with room: stored\n"
                          "failed commits: 4\n"
                          "unsaved: cannot store \"coins\"" +
                          store + "\n" + "log: cannot store \"coins\"" + store + "\n");
    EXPECT_EQ(open()->getInt("coins"), 300);
}

TEST_F(SqliteSettingsFault, AFullDiskAtTheFirstOpenIsReportedAndRemovesNothing) {
    const std::string report = testsupport::inChildProcess([&] {
        engine::Log childLog;
        // Here the limit comes before the opening, so SQLite can create the file but put nothing
        // in it.
        limitFileSize(0);
        const auto opened = SqliteSettings::open(folder.path(), childLog);
        return opened.ok() ? std::string("opened") : opened.error;
    });
    // "File too large" is the system's text for EFBIG, the error a write past the size limit
    // gives.
    EXPECT_EQ(report, "cannot open settings store " + file().string() +
                          ": disk full (disk I/O error: File too large)");
    EXPECT_TRUE(fs::exists(file()));
    // What the failed attempt left is an empty file, which the next open makes the store.
    EXPECT_NE(open(), nullptr);
}

TEST_F(SqliteSettingsFault, AFullDiskAtALaterOpenIsCalledFullAndTheValuesCanStillBeRead) {
    open()->setInt("coins", 4321);  // closed: its log went into the file
    const std::string report = testsupport::inChildProcess([&] {
        engine::Log childLog;
        limitFileSize(0);
        const auto opened = SqliteSettings::open(folder.path(), childLog);
        std::string out =
            opened.ok() ? "opened" : opened.error + " [" + engine::playerWords(opened.cause) + "]";
        // Still under the limit of 0: opening to read must not need to write anything, so the 4321
        // comes back although the normal opening has just failed.
        const auto reading = SqliteSettings::openForReading(folder.path(), childLog);
        out +=
            reading.ok() ? "\ncoins " + std::to_string(reading.store->getInt("coins")) : "\n" + reading.error;
        return out;
    });
    EXPECT_EQ(report, "cannot open settings store " + file().string() +
                          ": disk full (disk I/O error: File too large) [disk full]\ncoins 4321");
}

// A file system of its own in a mount namespace of its own, filled up as a phone's can be: SQLite
// then says the disk is full, and a purchase's transaction leaves every key as it was.
TEST_F(SqliteSettingsFault, ARealFullDiskFailsATransactionAsFullAndKeepsEveryKey) {
    const std::string report = testsupport::inChildProcess([&] {
        // The order matters. The child first gets its own mount namespace, then makes every mount
        // in it private so that nothing spreads back to the parent's, and only then mounts 256 KB
        // of tmpfs over the scratch folder. This needs privileges the test may lack; the report
        // then starts with "skip". The mount goes away with the child's namespace.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("skip: cannot mount a small file system here: ") + std::strerror(errno);
        engine::Log childLog;
        // Opened after the mount, so the store's file lies on the small file system and not in the
        // folder beneath it.
        auto store = SqliteSettings::open(folder.path(), childLog).store;
        if (!store) return std::string("no store");
        store->setInt("TotalMoney", 4321);
        {
            std::ofstream filler(folder / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // Flushing after each block makes the stream fail at the block that no longer fits,
            // which ends the loop. 256 KB holds 64 blocks of 4096 bytes, so there are at most 64
            // rounds.
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
        }
        // More pages than the log has room for, so the commit must grow it.
        const auto result = store->transaction([&] {
            store->setInt("TotalMoney", store->getInt("TotalMoney") - 500);
            // 59 strings of 500 bytes are 29,500 bytes, more than seven blocks of 4096.
            for (int n = 2; n <= 60; ++n)
                store->setString("TrainUnlocked" + std::to_string(n), std::string(500, 't'));
        });
        // The full message lists all 60 keys; what follows its last ": " is just the cause.
        std::string out =
            result.ok() ? std::string("committed") : result.error.substr(result.error.rfind(": ") + 2);
        // 4321 and not 3821: the subtraction was rolled back with the rest.
        out += "\nTotalMoney " + std::to_string(store->getInt("TotalMoney"));
        out += "\nTrainUnlocked2 " + std::string(store->hasKey("TrainUnlocked2") ? "present" : "missing");
        return out;
    });
    // A skip has to be declared in the parent, since the child never returns to gtest.
    if (report.starts_with("skip")) GTEST_SKIP() << report;
    EXPECT_EQ(report, "disk full (database or disk is full)\nTotalMoney 4321\nTrainUnlocked2 missing");
}

// One kind of thing that can sit where the store's file belongs. `place` gets the full path of
// that file and creates the thing there. A '%' in `reason` stands for the scratch folder, whose
// path is not known until the test runs.
struct Occupant {
    const char* name;
    std::function<void(const fs::path& file)> place;
    const char* reason;  // after "cannot open settings store <file>: "
};

// The device is reached through a link, and the message describes what the link leads to. Only a
// link that leads nowhere is described as a link.
const Occupant occupants[] = {
    {"FIFO", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }, "it is a FIFO, not a file"},
    {"device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
     "it is a character device, not a file"},
    {"dangling link", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); },
     "it is a symbolic link to %/gone, which does not exist"},
};

// Adds a parameter to the existing fixture, so its helpers serve here while the plain tests above
// and below run once each.
class OccupiedPlace : public SqliteSettingsFault, public testing::WithParamInterface<Occupant> {};

// SQLite would block for ever reading a FIFO; none of these is moved aside or replaced.
TEST_P(OccupiedPlace, IsReportedAndLeftAsItIs) {
    GetParam().place(file());
    const auto before = entries();
    std::string reason = GetParam().reason;
    if (const auto at = reason.find('%'); at != std::string::npos) reason.replace(at, 1, folder.str());

    const auto opened = SqliteSettings::open(folder.path(), log);
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.error, "cannot open settings store " + file().string() + ": " + reason);
    const auto reading = SqliteSettings::openForReading(folder.path(), log);
    EXPECT_FALSE(reading.ok());
    // `absent` is for a place with no store yet. Here something is in the way, so it must be
    // false, or a caller could take the folder for a fresh one.
    EXPECT_FALSE(reading.absent);
    EXPECT_EQ(reading.error, "cannot read settings store " + file().string() + ": " + reason);
    // Compares names only, which is enough to show that nothing was renamed, removed or added next
    // to it.
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, OccupiedPlace, testing::ValuesIn(occupants), testsupport::caseName<Occupant>);

TEST_F(SqliteSettingsFault, AnEmptyFileIsANewStoreAndTheLogSaysSo) {
    folder.write("settings.sqlite", "");
    auto store = open();
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 100);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"settings store " + file().string() +
                                                    " was an empty file; started with fresh settings"});
    // Cleared so that the last check covers the second opening alone: the file now holds a store,
    // and the notice must not appear again.
    log.clear();
    EXPECT_EQ(open()->getInt("coins"), 100);
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

// Goes through four states of one folder: no file, an empty file, a file that is not a database,
// and a real store. After each look it checks that the folder or the file is as it was.
TEST_F(SqliteSettingsFault, OpeningToReadCreatesMovesAndChangesNothing) {
    const auto nothing = SqliteSettings::openForReading(folder.path(), log);
    EXPECT_TRUE(nothing.absent);
    EXPECT_EQ(entries(), std::vector<std::string>{});

    folder.write("settings.sqlite", "");
    // An empty file counts as absent, just like no file. Unlike `open`, which makes it a new
    // store, this must leave it empty.
    EXPECT_TRUE(SqliteSettings::openForReading(folder.path(), log).absent);
    EXPECT_EQ(folder.read("settings.sqlite"), "");

    folder.write("settings.sqlite", "garbage, not a database");
    const auto broken = SqliteSettings::openForReading(folder.path(), log);
    EXPECT_EQ(broken.error, "cannot read settings store " + file().string() + ": file is not a database");
    EXPECT_EQ(entries(), std::vector<std::string>{"settings.sqlite"});
    EXPECT_EQ(folder.read("settings.sqlite"), "garbage, not a database");

    // The garbage has to go first, so that the next opening starts a new store in a clear place.
    fs::remove(file());
    open()->setInt("coins", 150);
    // Taken once the writing store has closed, so the bytes are final and any later difference
    // would come from the reading store.
    const std::string kept = folder.read("settings.sqlite");
    const auto good = SqliteSettings::openForReading(folder.path(), log);
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.store->getInt("coins"), 150);
    // A store opened for reading refuses writes through its result, and the file's bytes confirm
    // that the refused write left nothing behind.
    EXPECT_FALSE(good.store->setInt("coins", 1).ok());
    EXPECT_EQ(folder.read("settings.sqlite"), kept);
}

}  // namespace
