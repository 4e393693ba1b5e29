/*
 * Checks when and where a worker runs the jobs given to it, with time moved by advanceTo. A new
 * worker runs in lock step: an advance returns after the jobs due by then have run on the worker's
 * own thread, which lets the tests check results straight away. With lock step off, jobs run
 * alongside the main thread and the test has to wait for them.
 */
#include "engine/platform/SdkWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::SdkWorker;

namespace {

// What ran, in order, and whether it ran off the main thread.
struct Trace {
    std::mutex mutex;
    std::vector<std::string> ran;
    bool offMain = true;
    // Taken when the trace is built, so a trace has to be made on the test's own thread for the
    // comparison to mean anything.
    const std::thread::id main = std::this_thread::get_id();

    std::function<void()> note(std::string what) {
        // The job keeps a pointer to the trace, which is why each test declares the trace before
        // the worker: the worker is then destroyed first.
        return [this, what] {
            std::lock_guard lock(mutex);
            ran.push_back(what);
            if (std::this_thread::get_id() == main) offMain = false;
        };
    }
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex);
        return ran;
    }
};

TEST(SdkWorker, InLockStepAJobRunsOnItsThreadDuringTheAdvanceThatReachesItsTime) {
    Trace trace;
    SdkWorker worker;
    worker.schedule(1.0, trace.note("late"));
    worker.schedule(0.5, trace.note("first"));
    worker.schedule(0.5, trace.note("second"));
    // A job may schedule more work. With no delay it falls due at 0.5 too, and the same advance
    // runs it, after the jobs already waiting for that time.
    worker.schedule(0.5, [&] { worker.after(0, trace.note("scheduled by a job")); });

    worker.advanceTo(0.4);
    EXPECT_TRUE(trace.seen().empty());
    worker.advanceTo(0.5);
    EXPECT_EQ(trace.seen(), (std::vector<std::string>{"first", "second", "scheduled by a job"}));
    worker.advanceTo(1.0);
    EXPECT_EQ(trace.seen().back(), "late");
    EXPECT_TRUE(trace.offMain);
    EXPECT_EQ(worker.pending(), 0u);
}

TEST(SdkWorker, InLockStepNothingRunsBetweenAdvancesNotEvenWorkDueAtOnce) {
    Trace trace;
    SdkWorker worker;
    worker.advanceTo(2.0);
    worker.after(0, trace.note("due now"));
    // Long enough for a free thread to have run it.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(trace.seen().empty());
    // Advancing to the time already reached still runs what is due.
    worker.advanceTo(2.0);
    EXPECT_EQ(trace.seen(), std::vector<std::string>{"due now"});
}

TEST(SdkWorker, FreeRunningJobsFromManyThreadsEachRunOnceWhileTheMainThreadMovesOn) {
    constexpr int kThreads = 4, kJobsEach = 400;
    SdkWorker worker;
    worker.setLockStep(false);
    std::atomic<int> ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Delays run from 0 to 6 ms and are shifted by thread, so the threads post jobs with
            // mixed due times.
            for (int i = 0; i < kJobsEach; ++i) worker.after(0.001 * ((i + t) % 7), [&] { ++ran; });
        });
    // The clock moves while the threads post and the worker runs; then on until all has run.
    double now = 0;
    const auto advance = [&] { worker.advanceTo(now += 0.001); };
    for (int i = 0; i < 1000; ++i) advance();
    for (auto& thread : threads) thread.join();
    // The bound makes a lost job end in a failed check, not an endless loop.
    for (int i = 0; i < 10'000'000 && ran < kThreads * kJobsEach; ++i) advance();
    EXPECT_EQ(ran, kThreads * kJobsEach);
    EXPECT_EQ(worker.pending(), 0u);
}

TEST(SdkWorker, JobsNotYetDueNeverRunOnceTheWorkerGoes) {
    std::atomic<int> ran = 0;
    {
        SdkWorker worker;
        worker.schedule(0.1, [&] { ++ran; });
        worker.schedule(5.0, [&] { ++ran; });
        // Runs the job due at 0.1; the one due at 5.0 is still waiting when the scope ends and is
        // dropped with the worker.
        worker.advanceTo(1.0);
    }
    EXPECT_EQ(ran, 1);
}

}  // namespace
