// The store a run plays on when the one on disk cannot be had: the game still starts, on a store
// in memory, with one line saying progress will not be saved and why, and nothing on disk goes.

#include "app/ProgressStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "app/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "support/CaseName.h"
#include "support/Frozen.h"
#include "support/InChildProcess.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

struct Unusable {
    // Names the kind of obstacle; the test's case name is made from this row.
    const char* name;
    // Spoils the scratch folder and returns the --data-dir to use.
    std::function<fs::path(const testsupport::ScratchDirectory&)> spoil;
    const char* reason;  // "%" stands for the data dir
};

// The first row returns the path of the spoiled file itself; the other two return the scratch
// folder and spoil settings.sqlite inside it.
const Unusable unusable[] = {
    {"data dir is a file",
     [](auto& f) {
         f.write("taken", "a file");
         return f / "taken";
     },
     "cannot create data directory %: Not a directory"},
    {"FIFO for the file",
     [](auto& f) {
         // A plain open of a FIFO can wait for a process at the other end, so a store that opened
         // it blindly could hang the test.
         mkfifo((f / "settings.sqlite").c_str(), 0600);
         return f.path();
     },
     "cannot open settings store %/settings.sqlite: it is a FIFO, not a file"},
    {"link to nothing for the file",
     [](auto& f) {
         // The target "elsewhere" is never created. A store that created its file through the link
         // would make it appear, and the later comparison of folder entries would fail.
         fs::create_symlink(f / "elsewhere", f / "settings.sqlite");
         return f.path();
     },
     "cannot open settings store %/settings.sqlite: it is a symbolic link to %/elsewhere, which does not "
     "exist"},
};

// Sorted because a directory is listed in no set order. Only names are compared, not contents, and
// subfolders are not entered.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Works on its own copy of the text and replaces each "%" in turn; the reason for the dangling
// link has two.
std::string filled(std::string text, const fs::path& dataDir) {
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        text.replace(at, 1, dataDir.string());
    return text;
}

class UnusableStore : public testing::TestWithParam<Unusable> {};

TEST_P(UnusableStore, GivesAStoreInMemoryThatSaysWhy) {
    testsupport::ScratchDirectory folder;
    const fs::path dataDir = GetParam().spoil(folder);
    // Taken after the spoiling, so a difference later on can only come from opening or using the
    // store.
    const auto before = entries(folder.path());
    const std::string reason = filled(GetParam().reason, dataDir);

    engine::Log log;
    app::ProgressStore progress = app::openProgressStore(dataDir.string(), log);
    ASSERT_NE(progress.store, nullptr);
    EXPECT_FALSE(progress.onDisk);
    EXPECT_EQ(progress.store->unsavedReason(), reason);
    // The list holds exactly one line, so a second warning would fail too.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"progress will not be saved: " + reason +
                                                    "; this run keeps its settings in memory"});
    // Ordinary writes succeed in memory, so the game can play on; only applyStoredWrites below
    // reports the same store as a failure.
    EXPECT_TRUE(progress.store->setInt("coins", 200).ok());
    EXPECT_EQ(progress.store->getInt("coins"), 200);
    EXPECT_EQ(entries(folder.path()), before);

    // --set asks for values kept on disk: a store in memory keeps none of them.
    const auto failures =
        app::applyStoredWrites(*progress.store, {{"coins", 5}, {"Skybox", std::string("Day")}});
    EXPECT_EQ(failures, (std::vector<std::string>{"cannot store \"coins\": " + reason,
                                                  "cannot store \"Skybox\": " + reason}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableStore, testing::ValuesIn(unusable), testsupport::caseName<Unusable>);

TEST(ProgressStore, AFolderThatCannotTakeTheFileGivesAStoreInMemory) {
    testsupport::ScratchDirectory folder;
    // Declared after the folder and so destroyed before it, which ends the freeze before the
    // folder is cleaned up.
    const testsupport::Frozen frozen(folder.path());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark folders immutable";
    engine::Log log;
    app::ProgressStore progress = app::openProgressStore(folder.str(), log);
    EXPECT_FALSE(progress.onDisk);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{});
}

TEST(ProgressStore, AFullDiskGivesAStoreInMemoryThatStartsFromTheValuesStillReadable) {
    testsupport::ScratchDirectory folder;
    {
        engine::Log log;
        // The returned store is a temporary that is gone at the end of this statement, so the file
        // is closed before the child process opens it.
        app::openProgressStore(folder.str(), log).store->setInt("coins", 4321);
    }
    // The size limit applies to a whole process, so it is set in a child and cannot reach the
    // tests that follow. The child's findings come back as one string, which the parent compares.
    const std::string report = testsupport::inChildProcess([&] {
        engine::Log log;
        // Must come before the store is opened: from here on no file can grow, but the 4321 saved
        // earlier can still be read.
        testsupport::limitFileSize(0);
        app::ProgressStore progress = app::openProgressStore(folder.str(), log);
        std::string out = progress.onDisk ? "on disk\n" : "in memory\n";
        out += "coins " + std::to_string(progress.store->getInt("coins")) + "\n";
        out += std::string(engine::playerWords(progress.store->unsavedCause())) + "\n";
        for (const auto& line : log.texts()) out += line + "\n";
        return out;
    });
    const std::string file = (folder / "settings.sqlite").string();
    EXPECT_EQ(report,
              "in memory\ncoins 4321\ndisk full\nprogress will not be saved: cannot open settings store " +
                  file +
                  ": disk full (disk I/O error: File too large); this run keeps its settings in memory, "
                  "starting from the 1 value still readable\n");
}

TEST(ProgressStore, AUsableFolderGivesTheStoreOnDiskQuietly) {
    testsupport::ScratchDirectory folder;
    engine::Log log;
    // The subfolder "new" does not exist yet, so opening the store has to create it without
    // logging anything.
    app::ProgressStore progress = app::openProgressStore((folder / "new").string(), log);
    EXPECT_TRUE(progress.onDisk);
    EXPECT_EQ(progress.dataDirectory, folder / "new");
    EXPECT_EQ(progress.store->unsavedReason(), "");
    EXPECT_EQ(app::applyStoredWrites(*progress.store, {{"coins", 5}}), std::vector<std::string>{});
    EXPECT_EQ(progress.store->getInt("coins"), 5);
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

}  // namespace
