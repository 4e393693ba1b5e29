// A process killed in the middle of writing loses nothing it committed: a child opens the store,
// writes keys in a loop, reports each finished write through a pipe, and is killed with SIGKILL
// at a moment after its start picked from a seeded generator (some rounds hit the opening).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Random.h"
#include "engine/settings/SqliteSettings.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::SqliteSettings;

std::string valueKey(int i) {
    return "k" + std::to_string(i);
}

// The child: never returns into the test runner.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int report) {
    engine::Log log;
    auto store = SqliteSettings::open(folder, log).store;
    if (!store) _exit(3);
    // A bound on the loop so an orphaned child cannot run forever.
    for (int i = 0; i < 1'000'000; ++i) {
        store->setInt(valueKey(i), i * 7);
        store->setString(valueKey(i) + "s", std::to_string(i));
        store->setInt("last", i);
        if (write(report, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

// The highest write the child reported before it died, or -1.
int lastReported(int report) {
    int last = -1;
    int value = 0;
    while (read(report, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;
    return last;
}

TEST(SqliteSettingsKill, EveryCommittedValueSurvivesAKilledWriter) {
    engine::Random random(20250314);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::ScratchDirectory folder;
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writeUntilKilled(folder.path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.range(0, 200)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        const int reported = lastReported(pipeEnds[0]);
        close(pipeEnds[0]);

        engine::Log log;
        auto store = SqliteSettings::open(folder.path(), log).store;
        ASSERT_NE(store, nullptr);
        // Killed inside the opening, before its first commit, the child may leave the file SQLite had
        // just created, still empty: a new store, which the reopening says. Anything else is damage.
        const std::vector<std::string> emptyFile{"settings store " +
                                                 (folder.path() / "settings.sqlite").string() +
                                                 " was an empty file; started with fresh settings"};
        if (reported < 0 && log.texts() == emptyFile) continue;
        EXPECT_EQ(log.texts(), std::vector<std::string>{}) << "the file did not come back intact";
        const int last = store->hasKey("last") ? store->getInt("last") : -1;
        EXPECT_GE(last, reported);
        for (int i = 0; i <= last; ++i) {
            ASSERT_EQ(store->getInt(valueKey(i)), i * 7) << valueKey(i);
            ASSERT_EQ(store->getString(valueKey(i) + "s"), std::to_string(i)) << valueKey(i);
        }
    }
}

}  // namespace
