#pragma once
// The settings store a run plays on: settings.sqlite in the data directory, or, when that cannot
// be opened at all, a store in memory that carries the reason, so the game still starts. The store
// in memory starts from whatever can still be read of the file (a full disk leaves it readable).

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Log;
class SettingsStore;
}  // namespace engine

namespace app {

struct ProgressStore {
    std::unique_ptr<engine::SettingsStore> store;  // never null
    bool onDisk = false;                           // false: the memory stand-in
    std::filesystem::path dataDirectory;           // empty when there is no usable folder
};

// Creates the data folder when missing. Whenever progress will not be saved (no store on disk,
// or one that can only be read) it logs one warning saying so and why; nothing on disk is removed.
ProgressStore openProgressStore(const std::string& dataDirOverride, engine::Log& log);

}  // namespace app
