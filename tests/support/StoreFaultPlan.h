#pragma once
// Makes the settings store fail or stop at one chosen step of whatever runs next: the steps are
// its writes and commits, counted together from 1. Stopping kills the process with SIGKILL, as
// a player's kill or a power cut would, so it is for a forked child (support/InChildProcess.h).
// A plan at step 0 never fires and only counts, to learn how many steps an action takes.

#include <signal.h>

#include <string>

#include "engine/settings/StoreFaults.h"

namespace testsupport {

class StoreFaultPlan final : public engine::StoreFaults {
public:
    // Fail: that step fails. FailOnward: that step and every later one, as a disk that stays full.
    enum class Action { Fail, FailOnward, Stop };

    explicit StoreFaultPlan(int step = 0, Action action = Action::Fail,
                            engine::StoreFailure cause = engine::StoreFailure::DiskFull)
        : at_(step), action_(action), cause_(cause) {}

    std::optional<engine::StoreProblem> before(engine::StoreStep step) override {
        ++steps_;
        if (step == engine::StoreStep::Commit) ++commits_;
        const bool onward = action_ == Action::FailOnward && at_ > 0 && steps_ > at_;
        if (steps_ != at_ && !onward) return std::nullopt;
        if (action_ == Action::Stop) raise(SIGKILL);
        return engine::StoreProblem{cause_, "failed on purpose at step " + std::to_string(at_)};
    }

    int steps() const { return steps_; }
    int commits() const { return commits_; }

private:
    int at_;
    Action action_;
    engine::StoreFailure cause_;
    int steps_ = 0;
    int commits_ = 0;
};

}  // namespace testsupport
