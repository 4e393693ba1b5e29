#pragma once
// --set and --get: stored values from the command line.

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class SettingsStore;
}

namespace app {

// Writes every value with its type, in one transaction. Returns what did not commit: one line
// naming the keys and why, or, for a store that is not saving (see SettingsStore::unsavedReason),
// which tries nothing, one line per key.
std::vector<std::string> applyStoredWrites(engine::SettingsStore& store,
                                           const std::vector<StoredWrite>& writes);
// "coins = 100 (int)", "Skybox = \"Day\" (string)", or "coins: missing".
std::string describeStoredValue(const engine::SettingsStore& store, const std::string& key);
// --get on its own: prints the value and returns 0, or 1 when the key is missing or the store
// cannot be read. Creates neither the data folder nor the database.
int printStoredValue(const std::string& dataDirOverride, const std::string& key);

}  // namespace app
