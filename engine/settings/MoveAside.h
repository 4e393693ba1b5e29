#pragma once
// Puts a broken database file out of the way without deleting anything: the file and its -wal
// and -shm companions are renamed to <file>.corrupt-<timestamp> (plus -wal, -shm).

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
    std::filesystem::path target;  // where the file now is
    std::string error;             // empty when every present file was moved
    bool ok() const { return error.empty(); }
};

// The timestamp is UTC, e.g. 20250314T092653Z. A name already taken gets a -2, -3... suffix, so
// an earlier broken file is never overwritten.
MovedAside moveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point when);

}  // namespace engine
