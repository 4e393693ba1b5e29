#pragma once
// The thread an SDK stand-in answers on, as a real SDK answers on threads of its own. Jobs wait
// for a time on the SDK clock, which the main thread moves forward once a frame (Platform's
// beginFrame, before it drains the main-thread dispatcher).
//
// In lock step (the game's runs) advanceTo() returns only once every job due by then has run, so
// what those jobs post to the main thread is drained in that same frame: a headless run answers at
// the same frame every time and replays exactly. Free running (stress tests) it only publishes the
// time, and the jobs run while the main thread goes on with its frame.
//
// Jobs run on the worker thread: they must not touch scene objects or the log, only post work to
// the main thread and change what is safe to share. The thread starts with the first job. A build
// without threads (the browser's, engine/compat/Threads.h) runs them in advanceTo instead.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class SdkWorker {
public:
    SdkWorker() = default;
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;
    // Stops the thread; jobs not yet due never run.
    ~SdkWorker();

    // Any thread. Runs job on the worker once the clock reaches `at`; jobs due at the same time
    // run in the order they were scheduled.
    void schedule(double at, std::function<void()> job);
    // Any thread: `delay` seconds after the clock as last published.
    void after(double delay, std::function<void()> job);
    double now() const;

    // Main thread, once a frame.
    void advanceTo(double now);
    void setLockStep(bool lockStep);
    // Jobs scheduled and not yet run.
    std::size_t pending() const;

private:
    struct Job {
        double at;
        std::uint64_t seq;
        std::function<void()> run;
    };
    void loop();
    // Under the lock: runs the earliest job due (one there must be) outside it.
    void runNext(std::unique_lock<std::mutex>& lock);
    // Under the lock: the index of the earliest job due by now_, or none.
    std::size_t nextDue() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    std::uint64_t nextSeq_ = 0;
    double now_ = 0;
    bool lockStep_ = true;
    bool advancing_ = false;
    bool running_ = false;  // a job is running outside the lock
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
