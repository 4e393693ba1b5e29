/*
 * Collects calls under a mutex and runs them in batches: drain swaps the whole queue out while
 * locked, then runs the calls unlocked, so posting threads wait only for the swap.
 */
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/core/Guarded.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void MainThreadDispatcher::post(std::function<void()> call) {
    // Calling an empty function would throw, so it is never queued.
    if (!call) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(call));
}

void MainThreadDispatcher::drain(Log& log) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(queue_);
    }
    // Run outside the lock: a call may post again.
    for (auto& call : due)
        runGuarded("Main thread call failed", call, [&](const std::string& what) { log.error(what); });
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
