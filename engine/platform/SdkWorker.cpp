#include "engine/platform/SdkWorker.h"

#include <limits>

#include "engine/compat/Threads.h"

namespace engine {

namespace {
constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SdkWorker::schedule(double at, std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({at, nextSeq_++, std::move(job)});
        if (compat::kThreads && !thread_.joinable() && !stop_) thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_all();
}

void SdkWorker::after(double delay, std::function<void()> job) {
    std::unique_lock lock(mutex_);
    const double at = now_ + delay;
    lock.unlock();
    schedule(at, std::move(job));
}

double SdkWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void SdkWorker::setLockStep(bool lockStep) {
    std::lock_guard lock(mutex_);
    lockStep_ = lockStep;
}

std::size_t SdkWorker::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void SdkWorker::advanceTo(double now) {
    std::unique_lock lock(mutex_);
    if (now > now_) now_ = now;
    if constexpr (!compat::kThreads) {
        // No threads in this build (the browser's): what is due runs here, as it would in lock step.
        advancing_ = true;
        while (!stop_ && nextDue() != none) runNext(lock);
        advancing_ = false;
        return;
    }
    if (!thread_.joinable()) return;
    if (!lockStep_) return wake_.notify_all();
    // A job may schedule more work due at once; that runs before the frame goes on too.
    advancing_ = true;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stop_ || (!running_ && nextDue() == none); });
    advancing_ = false;
}

std::size_t SdkWorker::nextDue() const {
    // In lock step nothing runs between advances, not even work due at once: what a job changes
    // must appear at the same point of the frame every run.
    if (lockStep_ && !advancing_) return none;
    std::size_t best = none;
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        const Job& j = jobs_[i];
        if (j.at > now_) continue;
        if (best == none || j.at < jobs_[best].at || (j.at == jobs_[best].at && j.seq < jobs_[best].seq))
            best = i;
    }
    return best;
}

void SdkWorker::runNext(std::unique_lock<std::mutex>& lock) {
    const std::size_t due = nextDue();
    std::function<void()> job = std::move(jobs_[due].run);
    jobs_.erase(jobs_.begin() + std::ptrdiff_t(due));
    running_ = true;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    running_ = false;
}

void SdkWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || nextDue() != none; });
        if (stop_) break;
        runNext(lock);
        idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace engine
