#pragma once
// A settings store that lives only as long as the object: for tests, and for a run whose store on
// disk could not be opened (it then carries the reason as its unsavedReason(), and starts from
// whatever could still be read of the file). Transactions mean what they mean on disk: reads
// inside see the body's writes, and a transaction that fails leaves every key as it was.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings/SettingsStore.h"

namespace engine {

class MemorySettings : public SettingsStore {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    MemorySettings() = default;
    // A store standing in for the one on disk: `unsavedReason` and `cause` say why that one is not
    // used; `values` are those read from it, if any could be.
    MemorySettings(std::string unsavedReason, StoreFailure cause, Values values = {})
        : SettingsStore(nullptr, std::move(unsavedReason), cause), values_(std::move(values)) {}

    std::optional<StoredValue> get(std::string_view key) const override;

protected:
    std::optional<StoreProblem> begin() override;
    std::optional<StoreProblem> put(std::string_view key, const StoredValue& value) override;
    std::optional<StoreProblem> commit() override;
    void rollback() override;
    std::string place() const override { return "the settings in memory"; }

private:
    Values values_;
    // What each key written in the open transaction held before it (nothing: it was missing).
    std::vector<std::pair<std::string, std::optional<StoredValue>>> before_;
};

}  // namespace engine
