/*
 * Checks that a damaged file is renamed to a time-stamped name beside it without overwriting
 * anything, and that a refused rename is reported and leaves the file where it was. A fixed time
 * makes the new names predictable.
 */
#include "engine/settings/MoveAside.h"

#include <gtest/gtest.h>

#include "support/Frozen.h"
#include "support/ScratchDirectory.h"

namespace {

using namespace std::chrono_literals;

// A UTC time, which shows up in file names as 20241231T235959Z.
const auto when = std::chrono::sys_days{std::chrono::year{2024} / 12 / 31} + 23h + 59min + 59s;

TEST(MoveAside, TakenNamesGetTheNextFreeNumber) {
    testsupport::ScratchDirectory folder;
    folder.write("a.db", "broken");
    folder.write("a.db.corrupt-20241231T235959Z", "older");
    // Only the log of number 2 exists, not its database, yet number 2 counts as taken: the moved
    // file would otherwise end up next to a log that is not its own. The result is therefore -3.
    folder.write("a.db.corrupt-20241231T235959Z-2-wal", "older log");

    const engine::MovedAside moved = engine::moveAside(folder / "a.db", when);
    EXPECT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.target, folder / "a.db.corrupt-20241231T235959Z-3");
    EXPECT_EQ(folder.read("a.db.corrupt-20241231T235959Z-3"), "broken");
    EXPECT_EQ(folder.read("a.db.corrupt-20241231T235959Z"), "older");
    EXPECT_EQ(folder.read("a.db.corrupt-20241231T235959Z-2-wal"), "older log");
    EXPECT_FALSE(std::filesystem::exists(folder / "a.db"));
}

TEST(MoveAside, AFolderThatCannotChangeIsReportedAndKeepsTheFile) {
    testsupport::ScratchDirectory folder;
    folder.write("a.db", "broken");
    const testsupport::Frozen frozen(folder.path());
    if (!frozen.frozen()) GTEST_SKIP() << "this file system cannot mark folders immutable";

    const engine::MovedAside moved = engine::moveAside(folder / "a.db", when);
    EXPECT_FALSE(moved.ok());
    EXPECT_EQ(moved.error, "cannot move " + (folder / "a.db").string() + " to " +
                               (folder / "a.db.corrupt-20241231T235959Z").string() +
                               ": Operation not permitted");
    EXPECT_EQ(folder.read("a.db"), "broken");
}

}  // namespace
