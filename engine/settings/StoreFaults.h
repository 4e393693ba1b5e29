#pragma once
// A test's hand inside the settings store: asked before each write and each commit, it can make
// that step fail as the disk would, or end the process there as a kill would, so a test can prove
// that an action interrupted at any point leaves every key it writes changed or none of them.
// The game never installs one.

#include <optional>

#include "engine/settings/StoreFailure.h"

namespace engine {

enum class StoreStep {
    Write,   // one value written inside a transaction (a single write is a transaction of one)
    Commit,  // a transaction that wrote something being made durable
};

class StoreFaults {
public:
    virtual ~StoreFaults() = default;
    // Called before `step` runs. A problem fails the step: the transaction is rolled back and the
    // failure goes the way a real one would (returned, counted, logged). Nothing: the step runs.
    virtual std::optional<StoreProblem> before(StoreStep step) = 0;
};

}  // namespace engine
