/*
 * Moves typed values between the command line and the settings store. Writes go through one
 * transaction on a store the caller has already opened, and come back as a list of failure lines
 * that is empty on success. Reads turn a value into one line of text, either from an open store
 * or, in printStoredValue, from one it opens for reading itself. There the answer goes to stdout,
 * a missing key included, and reasons for failing go to stderr.
 */
#include "app/StoredValues.h"

#include <cstdio>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/settings/DataDirectory.h"
#include "engine/settings/SqliteSettings.h"

namespace app {

namespace {

// The type held in the variant picks the setter, so an int 1 and a float 1 are stored as different
// types.
engine::StoreWrite write(engine::SettingsStore& store, const StoredWrite& w) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return store.setInt(w.key, v);
            else if constexpr (std::is_same_v<T, float>)
                return store.setFloat(w.key, v);
            else
                return store.setString(w.key, v);
        },
        w.value);
}

}  // namespace

std::vector<std::string> applyStoredWrites(engine::SettingsStore& store,
                                           const std::vector<StoredWrite>& writes) {
    std::vector<std::string> failures;
    // A store in memory or one that can only be read is known not to keep them: none is tried.
    if (const std::string& unsaved = store.unsavedReason(); !unsaved.empty()) {
        // With no writes asked for this adds nothing, so a run without --set still starts on a
        // store that cannot save.
        for (const auto& w : writes) failures.push_back("cannot store \"" + w.key + "\": " + unsaved);
        return failures;
    }
    // The values a run is asked to start from go in together: a run starts from all or none.
    engine::StoreWrite result = store.transaction([&] {
        for (const auto& w : writes) write(store, w);
    });
    if (!result.ok()) failures.push_back(std::move(result.error));
    return failures;
}

std::string describeStoredValue(const engine::SettingsStore& store, const std::string& key) {
    const auto value = store.get(key);
    if (!value) return key + ": missing";
    std::ostringstream out;
    out << key << " = ";
    std::visit(
        [&](const auto& v) {
            // Quotes set the string "5" apart from the int 5.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                out << '"' << v << '"';
            else
                out << v;
        },
        *value);
    // A float 1 streams as plain 1, so only the type name tells it from an int.
    out << " (" << engine::storedTypeName(*value) << ")";
    return out.str();
}

int printStoredValue(const std::string& dataDirOverride, const std::string& key) {
    const engine::DataDirectory folder = engine::locateDataDirectory(dataDirOverride);
    if (!folder.ok()) {
        std::fprintf(stderr, "trackside: %s\n", folder.error.c_str());
        return 1;
    }
    engine::Log log;
    log.setEcho(true);
    std::error_code ec;
    const bool nothingStored = !std::filesystem::exists(folder.path, ec);
    if (!nothingStored && !std::filesystem::is_directory(folder.path, ec)) {
        std::fprintf(stderr, "trackside: cannot read settings: data directory %s is not a folder\n",
                     folder.path.string().c_str());
        return 1;
    }
    engine::SqliteOpenResult opened;
    if (!nothingStored) opened = engine::SqliteSettings::openForReading(folder.path, log);
    // Tested before ok(), so an absent store is answered as a missing key, not reported as an
    // error.
    if (nothingStored || opened.absent) {
        std::printf("%s: missing\n", key.c_str());
        return 1;
    }
    if (!opened.ok()) {
        std::fprintf(stderr, "trackside: %s\n", opened.error.c_str());
        return 1;
    }
    std::printf("%s\n", describeStoredValue(*opened.store, key).c_str());
    return opened.store->hasKey(key) ? 0 : 1;
}

}  // namespace app
