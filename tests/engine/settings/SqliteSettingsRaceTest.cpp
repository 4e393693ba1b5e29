// Several copies of the game started at once on a fresh data folder (a player double-clicking,
// a test runner's parallel jobs): every one opens the store and keeps what it writes. Children
// are forked, then released together so their first opens overlap.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "engine/settings/SqliteSettings.h"
#include "support/InChildProcess.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::SqliteSettings;

constexpr int rounds = 12;
constexpr int copies = 15;

// The child: opens, writes its own key; its exit code says how it went.
[[noreturn]] void firstLaunch(const std::filesystem::path& folder, int copy) {
    engine::Log log;
    const auto opened = SqliteSettings::open(folder, log);
    if (!opened.ok()) {
        std::fprintf(stderr, "copy %d: %s\n", copy, opened.error.c_str());
        _exit(3);
    }
    // Another copy's fresh file may be seen empty; anything else would be a file set aside.
    for (const auto& line : log.lines())
        if (line.text.find("was an empty file") == std::string::npos) _exit(4);
    if (!opened.store->setInt("copy" + std::to_string(copy), copy).ok()) _exit(6);
    _exit(0);
}

TEST(SqliteSettingsRace, FirstLaunchesAtOnceAllOpenTheSameStore) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::ScratchDirectory folder;
        const std::vector<int> codes =
            testsupport::inCopiesAtOnce(copies, [&](int copy) { firstLaunch(folder.path(), copy); });
        EXPECT_EQ(codes, std::vector<int>(copies, 0))
            << "3: no store, 4: unexpected log line, 6: write failed";

        engine::Log log;
        auto store = SqliteSettings::open(folder.path(), log).store;
        ASSERT_NE(store, nullptr);
        for (int copy = 0; copy < copies; ++copy)
            EXPECT_EQ(store->getInt("copy" + std::to_string(copy)), copy);
        EXPECT_EQ(log.texts(), std::vector<std::string>{});
    }
}

}  // namespace
