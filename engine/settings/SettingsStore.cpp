/*
 * Runs nested transactions over a backend's begin, put, commit and rollback. enter() and leave()
 * count depth, so only the outermost call begins and commits. The first failure stays in problem_;
 * from then on stage() skips put() and the outermost leave() reports it instead of committing.
 */
#include "engine/settings/SettingsStore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

template <class T>
T SettingsStore::read(std::string_view key) const {
    const std::optional<StoredValue> value = get(key);
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : T{};
}

int SettingsStore::getInt(std::string_view key) const {
    return read<int>(key);
}
float SettingsStore::getFloat(std::string_view key) const {
    return read<float>(key);
}
std::string SettingsStore::getString(std::string_view key) const {
    return read<std::string>(key);
}

StoreWrite SettingsStore::write(std::string_view key, const StoredValue& value) {
    if (inTransaction()) return stage(key, value);
    // stage()'s result can be dropped: its failure stays in problem_, and leave() returns it.
    return transaction([&] { stage(key, value); });
}

void SettingsStore::enter() {
    // Depth grows even when begin() then fails: the body still runs, and leave() or abandon() must
    // find a count to take down.
    if (depth_++ > 0) return;
    writtenKeys_.clear();
    problem_ = begin();
    begun_ = !problem_;
}

StoreWrite SettingsStore::stage(std::string_view key, const StoredValue& value) {
    // Recorded before the write is tried, so a failed begin() still leaves a key to name and
    // leave() knows something was lost.
    if (std::find(writtenKeys_.begin(), writtenKeys_.end(), key) == writtenKeys_.end())
        writtenKeys_.emplace_back(key);
    if (!problem_) problem_ = fault(StoreStep::Write);
    if (!problem_) problem_ = put(key, value);
    if (!problem_) return {};
    return refused("\"" + std::string(key) + "\"", *problem_);
}

StoreWrite SettingsStore::leave() {
    // problem_ stays set here, so the outer call fails too.
    if (--depth_ > 0) {
        // Joined an outer transaction: only whether what was written so far is in it.
        if (!problem_ || writtenKeys_.empty()) return {};
        return refused("\"" + writtenKeys_.back() + "\"", *problem_);
    }
    const bool wrote = !writtenKeys_.empty();
    if (!problem_ && wrote) problem_ = fault(StoreStep::Commit);
    if (!problem_ && wrote) {
        problem_ = commit();
        // A commit that failed has undone itself.
        begun_ = false;
        if (!problem_) return {};
    }
    // begun_ is still true if a step before commit() failed or nothing was written.
    if (begun_) rollback();
    begun_ = false;
    // Nothing was lost when nothing was to be written (a purchase the balance did not allow).
    if (!problem_ || !wrote) return {};
    return failed(*std::exchange(problem_, std::nullopt));
}

void SettingsStore::abandon() {
    if (--depth_ > 0) return;
    if (begun_) rollback();
    begun_ = false;
    problem_.reset();
}

std::optional<StoreProblem> SettingsStore::fault(StoreStep step) {
    return faults_ ? faults_->before(step) : std::nullopt;
}

StoreWrite SettingsStore::refused(std::string_view keys, const StoreProblem& problem) const {
    return {"cannot store " + std::string(keys) + " in " + place() + ": " + problem.text(), problem.cause};
}

StoreWrite SettingsStore::failed(const StoreProblem& problem) {
    std::string keys;
    for (const auto& key : writtenKeys_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    StoreWrite result = refused(keys, problem);
    ++failedCommits_;
    if (unsavedReason_.empty()) {
        unsavedReason_ = result.error;
        unsavedCause_ = result.cause;
    }
    const std::string text = problem.text();
    // Compared without the key names: one full disk hit by two transactions on different keys
    // counts twice but is logged once.
    if (log_ && std::find(loggedProblems_.begin(), loggedProblems_.end(), text) == loggedProblems_.end()) {
        loggedProblems_.push_back(text);
        log_->error(result.error);
    }
    return result;
}

}  // namespace engine
