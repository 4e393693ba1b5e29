/*
 * Keeps delayed calls and suspended coroutines and runs those whose time has come. A coroutine
 * runs to its first suspension in start(), which stores its handle; after that, run() asks due()
 * about it, resumes it and lets arm() work out the next due time. Code called from here may start,
 * stop or cancel others, so stack_ records which coroutines are executing and a stopped slot is
 * emptied, to be erased at the end of run(). Each entry carries a life token, checked before run()
 * calls into it.
 */
#include "engine/time/Scheduler.h"
#include "engine/core/Guarded.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::report(const void* owner, const std::string& what) {
    if (errorSink_) errorSink_(owner, what);
}

void Scheduler::invoke(const void* owner, std::shared_ptr<Life> life, const Time& now, float delay,
                       std::function<void()> fn, TimeMode mode) {
    const bool real = mode == TimeMode::Real;
    const double base = real ? now.unscaledTime : now.time;
    // A negative delay counts as zero: at time 12, a delay of 1.5 is due at 13.5 and a delay of -2
    // at 12. The sequence number identifies the call later, when positions in invokes_ may have
    // shifted.
    invokes_.push_back(
        {owner, std::move(life), base + std::max(0.0f, delay), real, nextSeq_++, std::move(fn)});
}

void Scheduler::cancelInvokes(const void* owner) {
    std::erase_if(invokes_, [&](const Invoke& i) { return i.owner == owner; });
}

std::size_t Scheduler::pendingInvokes(const void* owner) const {
    return std::count_if(invokes_.begin(), invokes_.end(), [&](const Invoke& i) { return i.owner == owner; });
}

CoroutineHandle Scheduler::start(const void* owner, std::shared_ptr<Life> life, const Time& now,
                                 Coroutine coroutine) {
    Routine r{nextRoutine_++, owner, std::move(life), coroutine.release()};
    if (!r.handle) return {};
    // The first stretch runs before the routine is in routines_. A stopAll() from inside it finds
    // the coroutine through stack_, and resume() then returns false, so nothing is stored.
    if (!resume(r.handle, r.id, r.owner)) return {};
    r.resumeFrame = now.frameCount;
    arm(r, now);
    routines_.push_back(std::move(r));
    return {routines_.back().id};
}

bool Scheduler::onStack(std::uint64_t id) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const OnStack& s) { return s.id == id; });
}

void Scheduler::kill(Routine& r) {
    // A coroutine whose code is running is flagged (by the caller) and ended when that code returns.
    if (onStack(r.id)) return;
    r.handle.destroy();
    r.handle = {};
}

// Works in two steps: flag the coroutine if its code is executing, then destroy its frame if it is
// not. An empty handle matches nothing, since ids start at 1.
void Scheduler::stop(CoroutineHandle handle) {
    for (auto& s : stack_)
        if (s.id == handle.id) s.stopped = true;
    for (auto& r : routines_)
        if (r.id == handle.id && r.handle) kill(r);
}

void Scheduler::stopAll(const void* owner) {
    for (auto& s : stack_)
        if (s.owner == owner) s.stopped = true;
    for (auto& r : routines_)
        if (r.owner == owner && r.handle) kill(r);
}

// Stays true for a coroutine that was stopped from within its own code until that code returns,
// because its slot keeps the handle until then.
bool Scheduler::running(CoroutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Routine& r) { return r.id == handle.id && r.handle; });
}

std::size_t Scheduler::runningCoroutines() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return bool(r.handle); });
}

bool Scheduler::resume(Coroutine::Handle handle, std::uint64_t id, const void* owner) {
    stack_.push_back({id, owner, false});
    handle.resume();
    // Coroutines started meanwhile have pushed and popped their own entries, so the last entry is
    // this one again. It is looked up anew because the vector may have reallocated.
    const bool stopped = stack_.back().stopped;
    stack_.pop_back();
    auto& promise = handle.promise();
    if (promise.error)
        runGuarded(
            "coroutine failed", [&] { std::rethrow_exception(promise.error); },
            [&](const std::string& what) { report(owner, what); });
    // An exception also ends here: after unhandled_exception() the coroutine goes to its final
    // suspension, so done() is true. The error has to be reported before destroy(), which frees
    // the promise holding it.
    if (stopped || handle.done()) {
        handle.destroy();
        return false;
    }
    return true;
}

void Scheduler::arm(Routine& r, const Time& now) {
    const Wait& w = r.handle.promise().wait;
    r.realTime = w.kind == WaitKind::RealSeconds;
    // Counts from the current clock, not from the previous due time. A wait due at 1.0 but resumed
    // at 1.01 that then asks for 0.5 seconds is due at 1.51.
    r.due = (r.realTime ? now.unscaledTime : now.time) + w.seconds;
}

bool Scheduler::due(const Routine& r, const Time& now, bool& stopped) {
    // A coroutine never resumes in the frame in which it suspended.
    if (r.resumeFrame >= now.frameCount) return false;
    const Wait& w = r.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return now.time >= r.due;
        case WaitKind::RealSeconds:
            return now.unscaledTime >= r.due;
        case WaitKind::Until: {
            if (!w.until) return true;
            // The predicate may stop its own coroutine. With this entry on the stack, kill()
            // leaves the frame alone, and the frame holds the predicate being executed.
            stack_.push_back({r.id, r.owner, false});
            bool holds = false;
            if (!runGuarded(
                    "coroutine wait failed", [&] { holds = w.until(); },
                    [&](const std::string& what) { report(r.owner, what); }))
                stack_.back().stopped = true;
            stopped = stack_.back().stopped;
            stack_.pop_back();
            return holds && !stopped;
        }
    }
    return true;
}

void Scheduler::run(const Time& now) {
    // Delayed calls: only those already scheduled when the pass begins, earliest first.
    std::vector<std::uint64_t> dueSeqs;
    std::vector<std::pair<double, std::uint64_t>> order;
    for (const auto& i : invokes_) {
        const double clock = i.realTime ? now.unscaledTime : now.time;
        if (clock >= i.due) order.emplace_back(i.due, i.seq);
    }
    // Equal due times fall back to the sequence number, so calls due at the same moment run in the
    // order they were scheduled.
    std::sort(order.begin(), order.end());
    for (const auto& [dueAt, seq] : order) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [wanted = seq](const Invoke& i) { return i.seq == wanted; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call this pass
        // Taken out of the list before it runs: the call may schedule or cancel others, which
        // would move or erase the entry underneath it.
        Invoke call = std::move(*it);
        invokes_.erase(it);
        if (!call.life || !call.life->alive) continue;
        runGuarded("delayed call failed", call.fn,
                   [&](const std::string& what) { report(call.owner, what); });
    }

    // Coroutines started during this pass are appended and wait for the next frame. Indexed, and
    // the slot read again after each call: what a coroutine runs may grow routines_.
    const std::size_t count = routines_.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (!routines_[k].handle) continue;
        // Checked before due(), so a waitUntil predicate is not called once its owner is gone.
        bool stopped = !routines_[k].life || !routines_[k].life->alive;
        const bool ready = !stopped && due(routines_[k], now, stopped);
        if (stopped) {
            routines_[k].handle.destroy();
            routines_[k].handle = {};
            continue;
        }
        if (!ready) continue;
        const Routine& r = routines_[k];
        if (!resume(r.handle, r.id, r.owner)) {
            routines_[k].handle = {};
            continue;
        }
        routines_[k].resumeFrame = now.frameCount;
        arm(routines_[k], now);
    }
    // Slots are emptied during the pass and erased only now, which keeps the indexes of the loop
    // valid.
    std::erase_if(routines_, [](const Routine& r) { return !r.handle; });
}

}  // namespace engine
