/*
 * Renames a database file and its companions to a name nobody uses yet. moveAside first settles
 * one target for the whole group, then moves the main file, then each companion that exists,
 * stopping at the first failure. Nothing is rolled back: files moved before a failure stay at the
 * target.
 */
#include "engine/settings/MoveAside.h"

#include <ctime>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const companions[] = {"-wal", "-shm"};

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

std::string utcStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool present(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nothing still counts as present.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// A target is free when neither it nor any of its companions exists.
bool unused(const fs::path& target) {
    if (present(target)) return false;
    for (const char* companion : companions)
        if (present(withSuffix(target, companion))) return false;
    return true;
}

fs::path freeTarget(const fs::path& file, std::chrono::system_clock::time_point when) {
    const std::string base = file.string() + ".corrupt-" + utcStamp(when);
    fs::path target(base);
    // A leftover companion alone also blocks a name: if base-wal exists, the target becomes
    // base-2.
    for (int n = 2; !unused(target); ++n) target = fs::path(base + "-" + std::to_string(n));
    return target;
}

std::string renameFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return {};
    return "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
}

}  // namespace

MovedAside moveAside(const fs::path& file, std::chrono::system_clock::time_point when) {
    MovedAside moved{freeTarget(file, when), {}};
    // A missing main file is no error; leftover companions still move.
    if (present(file)) moved.error = renameFile(file, moved.target);
    // The companions go too, or a fresh database next to them would replay the old log.
    for (const char* companion : companions) {
        if (!moved.ok()) break;
        const fs::path from = withSuffix(file, companion);
        // The suffix goes after the whole target name, as in base-2-wal, because SQLite finds a
        // log by the database's name plus -wal.
        if (present(from)) moved.error = renameFile(from, withSuffix(moved.target, companion));
    }
    return moved;
}

}  // namespace engine
