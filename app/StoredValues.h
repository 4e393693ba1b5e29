#pragma once
// --set and --get: stored values from the command line.

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class SettingsStore;
}

namespace app {

// Writes each value with the type its text implies (see storedValueKind).
void applyStoredWrites(engine::SettingsStore& store, const std::vector<StoredWrite>& writes);
// "coins = 100 (int)", "Skybox = \"Day\" (string)", or "coins: missing".
std::string describeStoredValue(const engine::SettingsStore& store, const std::string& key);

}  // namespace app
