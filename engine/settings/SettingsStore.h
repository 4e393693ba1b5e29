#pragma once
// The persistent key/value store of stored progress and settings: integers, floats and strings.
// Keys are case-sensitive and each holds one typed value. A read of a missing key, or of a key
// that holds another type, gives the zero value (0, 0.0, ""); a write replaces value and type.
// Every write is kept at once: there is no flush and nothing deletes keys.
//
// Transactions: what one player action writes (a purchase, a Next, an unlock) goes in one
//
//     engine::StoreWrite w = store.transaction([&] {
//         store.setInt(keys::TotalMoney, store.getInt(keys::TotalMoney) - price);
//         store.setString(keys::TrainUnlocked(n), "true");
//     });
//
// Every write made inside the body commits together or none does, and reads inside see the
// body's own writes. On disk the body holds the store's write lock from its first read, so two
// copies of the game doing read-modify-write on one file take turns instead of losing an update.
// A transaction called inside another joins it: its writes commit with the outer one, and only
// the outer call's result says whether they did. A write outside any transaction is a
// transaction of its own, durable when it returns.
//
// A transaction can fail (a read-only file, a full disk, another copy holding the lock too long,
// an I/O error): every key it wrote is as it was before, the failure is counted, logged once per
// cause, and returned; unsavedReason() and unsavedCause() then tell anyone who shows the player
// that progress is not being kept. A body that writes nothing cannot fail.
//
// The body runs on the calling thread; it should hold only the store work of its action (scene
// loads and panels go after, on the result). An exception thrown by the body rolls it back.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings/StoreFailure.h"
#include "engine/settings/StoreFaults.h"
#include "engine/settings/StoredValue.h"

namespace engine {

class Log;

// What became of a write or a transaction: an empty error when it committed.
struct StoreWrite {
    std::string error;  // for the log: what was not stored, where and why
    StoreFailure cause = StoreFailure::None;
    bool ok() const { return error.empty(); }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key) const;
    StoreWrite setInt(std::string_view key, int value) { return write(key, value); }
    float getFloat(std::string_view key) const;
    StoreWrite setFloat(std::string_view key, float value) { return write(key, value); }
    std::string getString(std::string_view key) const;
    StoreWrite setString(std::string_view key, std::string_view value) {
        return write(key, std::string(value));
    }
    bool hasKey(std::string_view key) const { return get(key).has_value(); }

    // The value with its type, or nothing for a missing key.
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;

    // Runs `body` as one transaction (see the top of this file).
    template <class Body>
    StoreWrite transaction(Body&& body) {
        Scope scope(*this);
        std::forward<Body>(body)();
        return scope.finish();
    }
    bool inTransaction() const { return depth_ > 0; }

    // Why progress is not being kept, empty while it is: the store stands in for one that could
    // not be opened, its file is read-only, or a transaction failed (the first failure's reason).
    const std::string& unsavedReason() const { return unsavedReason_; }
    // The same in a kind the player is told (see playerWords); None while progress is kept.
    StoreFailure unsavedCause() const { return unsavedCause_; }
    // Writes and transactions that did not commit since the store was opened.
    int failedCommits() const { return failedCommits_; }

    // For tests: asked before every write and commit (StoreFaults.h); null for none. Not owned.
    void setFaults(StoreFaults* faults) { faults_ = faults; }

protected:
    // `log`, when given, must outlive the store: it gets one line per cause of failure.
    explicit SettingsStore(Log* log = nullptr) : log_(log) {}
    // A store that is not saving from the start: a stand-in for one that could not be opened, or
    // a file that can only be read.
    SettingsStore(Log* log, std::string unsavedReason, StoreFailure cause)
        : log_(log), unsavedReason_(std::move(unsavedReason)), unsavedCause_(cause) {}

    // The backend, called only from the transaction machinery here. begin() opens a transaction,
    // put() writes into the open one, commit() makes it durable (or, when it fails, leaves the
    // store as it was before begin), rollback() undoes it. A failed begin is never committed.
    virtual std::optional<StoreProblem> begin() = 0;
    virtual std::optional<StoreProblem> put(std::string_view key, const StoredValue& value) = 0;
    virtual std::optional<StoreProblem> commit() = 0;
    virtual void rollback() = 0;
    // Where the values live, for messages: "settings store /home/me/.local/share/.../settings.sqlite".
    virtual std::string place() const = 0;

private:
    // The outermost transaction's bookkeeping around the body; a nested one only counts depth.
    class Scope {
    public:
        explicit Scope(SettingsStore& store) : store_(store) { store_.enter(); }
        ~Scope() {
            if (!finished_) store_.abandon();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        StoreWrite finish() {
            finished_ = true;
            return store_.leave();
        }

    private:
        SettingsStore& store_;
        bool finished_ = false;
    };

    template <class T>
    T read(std::string_view key) const;
    StoreWrite write(std::string_view key, const StoredValue& value);
    StoreWrite stage(std::string_view key, const StoredValue& value);
    void enter();
    StoreWrite leave();
    void abandon();
    std::optional<StoreProblem> fault(StoreStep step);
    StoreWrite refused(std::string_view keys, const StoreProblem& problem) const;
    StoreWrite failed(const StoreProblem& problem);

    Log* log_;
    StoreFaults* faults_ = nullptr;
    std::string unsavedReason_;
    StoreFailure unsavedCause_ = StoreFailure::None;
    int failedCommits_ = 0;
    // Problems already logged, by their text: a full disk fails every write the same way.
    std::vector<std::string> loggedProblems_;

    // The open transaction.
    int depth_ = 0;
    bool begun_ = false;                    // begin() succeeded, so the end must commit or roll back
    std::optional<StoreProblem> problem_;   // the first step that failed; nothing commits after it
    std::vector<std::string> writtenKeys_;  // in order, once each, for the message of a failure
};

}  // namespace engine
