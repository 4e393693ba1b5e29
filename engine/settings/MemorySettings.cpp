/*
 * Keeps values in a map and writes to it directly, with an undo list beside it. put() saves what a
 * key held, rollback() puts that back, and commit() merely forgets it.
 */
#include "engine/settings/MemorySettings.h"

#include <algorithm>

namespace engine {

std::optional<StoredValue> MemorySettings::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<StoreProblem> MemorySettings::begin() {
    before_.clear();
    return std::nullopt;
}

std::optional<StoreProblem> MemorySettings::put(std::string_view key, const StoredValue& value) {
    // Only a key's first write is recorded: after 1, then 2, then 3, rollback must restore 1, not
    // 2.
    const bool seen =
        std::any_of(before_.begin(), before_.end(), [&](const auto& kept) { return kept.first == key; });
    if (!seen) before_.emplace_back(std::string(key), get(key));
    values_.insert_or_assign(std::string(key), value);
    return std::nullopt;
}

std::optional<StoreProblem> MemorySettings::commit() {
    before_.clear();
    return std::nullopt;
}

void MemorySettings::rollback() {
    for (auto kept = before_.rbegin(); kept != before_.rend(); ++kept) {
        if (kept->second)
            values_.insert_or_assign(kept->first, *kept->second);
        else
            values_.erase(kept->first);
    }
    before_.clear();
}

}  // namespace engine
