#pragma once
// Why the settings store could not keep something, in the few kinds a player is told about, and
// what a backend reports when one of its steps did not happen.

#include <string>

namespace engine {

enum class StoreFailure { None, DiskFull, ReadOnly, Busy, DiskError };

// The reason in the player's words: "disk full", "read-only", "another copy of the game is using
// the save" or "disk error"; empty for None.
const char* playerWords(StoreFailure failure);

// The kind of failure an operating system error number stands for: a full disk or quota (and a
// file size limit, which fails writes the same way), a file or folder that may not be written,
// or anything else as a disk error.
StoreFailure failureOfErrno(int error);

struct StoreProblem {
    StoreFailure cause = StoreFailure::DiskError;
    std::string detail;  // the backend's own words: "database or disk is full"
    // The player's words with the detail: "disk full (database or disk is full)".
    std::string text() const;
};

}  // namespace engine
