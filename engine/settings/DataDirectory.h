#pragma once
// Where stored progress and settings live: the --data-dir override, else
// $XDG_DATA_HOME/trackside, else $HOME/.local/share/trackside.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/StoreFailure.h"

namespace engine {

struct DataDirectory {
    std::filesystem::path path;
    std::string error;                        // empty when `path` is a usable folder
    StoreFailure cause = StoreFailure::None;  // the error in a kind the player is told
    bool ok() const { return error.empty(); }
};

// Reads one environment variable; tests pass their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> processEnvironment(const char* name);

// The folder that is meant, which may not exist yet; an error only when none can be chosen.
// An empty override means none was given.
DataDirectory locateDataDirectory(std::string_view override,
                                  const EnvironmentLookup& environment = processEnvironment);
// The same folder, created if missing; an error when it cannot be or is not a folder.
DataDirectory resolveDataDirectory(std::string_view override,
                                   const EnvironmentLookup& environment = processEnvironment);

}  // namespace engine
