/*
 * Picks the folder for stored data from an explicit override or the environment and, on request,
 * makes sure it exists. locateDataDirectory only works out a path and leaves the disk alone;
 * resolveDataDirectory starts from that path and creates the folder. Failures come back inside the
 * result as a message with a cause.
 */
#include "engine/settings/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> processEnvironment(const char* name) {
    // Copied at once, since getenv's pointer can go stale when the environment changes.
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

namespace {

// Unset, empty and relative values are ignored, as XDG asks.
std::optional<fs::path> absoluteVariable(const EnvironmentLookup& environment, const char* name) {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
    return fs::path(*value);
}

std::optional<fs::path> chosenPath(std::string_view override, const EnvironmentLookup& environment) {
    // An override is taken as given, even a relative one, unlike the variables below. With
    // XDG_DATA_HOME=data and HOME=/home/me, the first is skipped and the result is
    // /home/me/.local/share/trackside.
    if (!override.empty()) return fs::path(override);
    if (auto xdg = absoluteVariable(environment, "XDG_DATA_HOME")) return *xdg / "trackside";
    if (auto home = absoluteVariable(environment, "HOME")) return *home / ".local" / "share" / "trackside";
    return std::nullopt;
}

}  // namespace

DataDirectory locateDataDirectory(std::string_view override, const EnvironmentLookup& environment) {
    const std::optional<fs::path> chosen = chosenPath(override, environment);
    if (!chosen)
        return {
            {},
            "no data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path; use --data-dir",
            StoreFailure::DiskError};
    return {*chosen, {}};
}

DataDirectory resolveDataDirectory(std::string_view override, const EnvironmentLookup& environment) {
    DataDirectory located = locateDataDirectory(override, environment);
    if (!located.ok()) return located;
    const fs::path& path = located.path;
    std::error_code ec;
    // A folder that already exists is no error here, so only ec tells failure.
    fs::create_directories(path, ec);
    if (ec)
        return {path, "cannot create data directory " + path.string() + ": " + ec.message(),
                failureOfErrno(ec.value())};
    if (!fs::is_directory(path, ec))
        return {path, "data directory " + path.string() + " exists but is not a directory",
                StoreFailure::DiskError};
    return {path, {}};
}

}  // namespace engine
