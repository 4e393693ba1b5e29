#include "app/StoredValues.h"

#include <sstream>

#include "engine/settings/SettingsStore.h"

namespace app {

void applyStoredWrites(engine::SettingsStore& store, const std::vector<StoredWrite>& writes) {
    for (const auto& w : writes) {
        switch (storedValueKind(w.text)) {
            case StoredKind::Int: store.setInt(w.key, std::stoi(w.text)); break;
            case StoredKind::Float: store.setFloat(w.key, std::stof(w.text)); break;
            case StoredKind::String: store.setString(w.key, w.text); break;
        }
    }
}

std::string describeStoredValue(const engine::SettingsStore& store, const std::string& key) {
    const auto value = store.get(key);
    if (!value) return key + ": missing";
    std::ostringstream out;
    out << key << " = ";
    std::visit(
        [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                out << '"' << v << '"';
            else
                out << v;
        },
        *value);
    out << " (" << engine::storedTypeName(*value) << ")";
    return out.str();
}

}  // namespace app
