#include "app/ProgressStore.h"

#include "engine/core/Log.h"
#include "engine/settings/DataDirectory.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SqliteSettings.h"

namespace app {

namespace {

// The stand-in for a store that could not be opened starts from what can still be read of it, so
// a full disk shows the player's coins and trains instead of a new game's.
engine::MemorySettings::Values stillReadable(const std::filesystem::path& folder, engine::Log& log) {
    const auto reading = engine::SqliteSettings::openForReading(folder, log);
    return reading.ok() ? reading.store->values() : engine::MemorySettings::Values{};
}

std::string inMemory(std::size_t valuesRead) {
    const std::string line = "; this run keeps its settings in memory";
    if (valuesRead == 0) return line;
    return line + ", starting from the " + std::to_string(valuesRead) +
           (valuesRead == 1 ? " value" : " values") + " still readable";
}

}  // namespace

ProgressStore openProgressStore(const std::string& dataDirOverride, engine::Log& log) {
    const engine::DataDirectory folder = engine::resolveDataDirectory(dataDirOverride);
    ProgressStore progress;
    std::size_t valuesRead = 0;
    if (!folder.ok()) {
        progress.store = std::make_unique<engine::MemorySettings>(folder.error, folder.cause);
    } else if (engine::SqliteOpenResult sqlite = engine::SqliteSettings::open(folder.path, log);
               sqlite.ok()) {
        progress = {std::move(sqlite.store), true, folder.path};
    } else {
        engine::MemorySettings::Values values = stillReadable(folder.path, log);
        valuesRead = values.size();
        progress = {std::make_unique<engine::MemorySettings>(sqlite.error, sqlite.cause, std::move(values)),
                    false, folder.path};
    }
    if (const std::string& why = progress.store->unsavedReason(); !why.empty())
        log.warning("progress will not be saved: " + why + (progress.onDisk ? "" : inMemory(valuesRead)));
    return progress;
}

}  // namespace app
