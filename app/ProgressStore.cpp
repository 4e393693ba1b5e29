/*
 * Opens the settings store for a run, falling back to memory when the data folder or the database
 * cannot be used, and logs the reason when progress will not be saved.
 */
#include "app/ProgressStore.h"

#include "engine/core/Log.h"
#include "engine/settings/DataDirectory.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SqliteSettings.h"

namespace app {

namespace {

ProgressStore opened(const std::string& dataDirOverride, engine::Log& log) {
    const engine::DataDirectory folder = engine::resolveDataDirectory(dataDirOverride);
    if (!folder.ok()) return {std::make_unique<engine::MemorySettings>(folder.error), false, {}};
    engine::SqliteOpenResult sqlite = engine::SqliteSettings::open(folder.path, log);
    // The folder is still passed on when only the database failed, so the analytics file can go
    // there.
    if (!sqlite.ok()) return {std::make_unique<engine::MemorySettings>(sqlite.error), false, folder.path};
    return {std::move(sqlite.store), true, folder.path};
}

}  // namespace

ProgressStore openProgressStore(const std::string& dataDirOverride, engine::Log& log) {
    ProgressStore progress = opened(dataDirOverride, log);
    // Asks the store for its reason instead of testing onDisk, because a store on disk can have
    // one too.
    if (const std::string& why = progress.store->unsavedReason(); !why.empty())
        log.warning("progress will not be saved: " + why +
                    (progress.onDisk ? "" : "; this run keeps its settings in memory"));
    return progress;
}

}  // namespace app
