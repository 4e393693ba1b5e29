#include "engine/time/Scheduler.h"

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
    invokes_.push_back({owner, std::move(life), base + std::max(0.0f, delay), real, nextSeq_++, std::move(fn)});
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
    if (!resume(r, now)) return {};
    arm(r, now);
    routines_.push_back(std::move(r));
    return {routines_.back().id};
}

void Scheduler::kill(Routine& r) {
    // A coroutine cannot be destroyed while it runs; it is ended when it next suspends.
    if (r.id == runningId_) {
        killRunning_ = true;
        return;
    }
    r.handle.destroy();
    r.handle = {};
}

void Scheduler::stop(CoroutineHandle handle) {
    if (handle.id == runningId_) killRunning_ = true;
    for (auto& r : routines_)
        if (r.id == handle.id && r.handle) kill(r);
}

void Scheduler::stopAll(const void* owner) {
    if (owner == runningOwner_) killRunning_ = true;
    for (auto& r : routines_)
        if (r.owner == owner && r.handle) kill(r);
}

bool Scheduler::running(CoroutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Routine& r) { return r.id == handle.id && r.handle; });
}

std::size_t Scheduler::runningCoroutines() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return bool(r.handle); });
}

bool Scheduler::resume(Routine& r, const Time& now) {
    const auto outerId = std::exchange(runningId_, r.id);
    const auto outerOwner = std::exchange(runningOwner_, r.owner);
    const bool outerKill = std::exchange(killRunning_, false);
    r.handle.resume();
    const bool killed = std::exchange(killRunning_, outerKill);
    runningId_ = outerId;
    runningOwner_ = outerOwner;
    auto& promise = r.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            report(r.owner, std::string("coroutine failed: ") + e.what());
        } catch (...) {
            report(r.owner, "coroutine failed");
        }
    }
    if (killed || r.handle.done()) {
        r.handle.destroy();
        r.handle = {};
        return false;
    }
    r.resumeFrame = now.frameCount;
    return true;
}

void Scheduler::arm(Routine& r, const Time& now) {
    const Wait& w = r.handle.promise().wait;
    r.realTime = w.kind == WaitKind::RealSeconds;
    r.due = (r.realTime ? now.unscaledTime : now.time) + w.seconds;
}

bool Scheduler::due(const Routine& r, const Time& now) const {
    // A coroutine never resumes in the frame in which it suspended.
    if (r.resumeFrame >= now.frameCount) return false;
    const Wait& w = r.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return now.time >= r.due;
        case WaitKind::RealSeconds: return now.unscaledTime >= r.due;
        case WaitKind::Until: return !w.until || w.until();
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
    std::sort(order.begin(), order.end());
    for (const auto& [dueAt, seq] : order) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const Invoke& i) { return i.seq == seq; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call this pass
        Invoke call = std::move(*it);
        invokes_.erase(it);
        if (!call.life || !call.life->alive) continue;
        try {
            call.fn();
        } catch (const std::exception& e) {
            report(call.owner, std::string("delayed call failed: ") + e.what());
        } catch (...) {
            report(call.owner, "delayed call failed");
        }
    }

    // Coroutines started during this pass are appended and wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t k = 0; k < count; ++k) {
        Routine& r = routines_[k];
        if (!r.handle) continue;
        if (!r.life || !r.life->alive) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        if (!due(r, now)) continue;
        // resume() may start new routines and grow the vector: work on a copy of the slot's identity.
        const std::uint64_t id = r.id;
        Coroutine::Handle h = r.handle;
        Routine local = r;
        if (!resume(local, now)) {
            for (auto& rr : routines_)
                if (rr.id == id) rr.handle = {};
            continue;
        }
        arm(local, now);
        for (auto& rr : routines_)
            if (rr.id == id && rr.handle == h) rr = local;
    }
    std::erase_if(routines_, [](const Routine& r) { return !r.handle; });
}

}  // namespace engine
