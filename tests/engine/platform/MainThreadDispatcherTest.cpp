/*
 * Checks that calls posted from other threads wait in a queue until drain runs them on the thread
 * that calls it. A drain handles the calls it finds, leaves calls posted meanwhile for the next
 * one, and logs a call that throws without losing the rest.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::Log;
using engine::MainThreadDispatcher;

TEST(MainThreadDispatcher, CallsFromManyThreadsAllRunOnTheDrainingThreadInPostingOrder) {
    constexpr int kThreads = 8;
    constexpr int kCallsEach = 500;
    MainThreadDispatcher dispatcher;
    Log log;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    // This counter and the lists in seen have no lock. That works because only the draining thread
    // runs the posted calls; just finished is shared between threads and so is atomic.
    int offMain = 0;
    std::atomic<int> finished = 0;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCallsEach; ++i)
                dispatcher.post([&, t, i] {
                    if (std::this_thread::get_id() != main) ++offMain;
                    seen[t].push_back(i);
                });
            ++finished;
        });
    // Drain while the threads are still posting, as frames do.
    while (finished < kThreads) dispatcher.drain(log);
    for (auto& thread : threads) thread.join();
    // A thread may post its last calls after the loop's last drain has begun. Once the threads are
    // joined nothing more can arrive, so this drain empties the queue.
    dispatcher.drain(log);

    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(dispatcher.pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kCallsEach)) << t;
        // Order is promised per posting thread; how the threads interleave is left open.
        for (int i = 0; i < kCallsEach; ++i) ASSERT_EQ(seen[t][i], i) << t;
    }
}

TEST(MainThreadDispatcher, CallPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadDispatcher dispatcher;
    Log log;
    int runs = 0;
    // The call posts itself again each time it runs, so a drain that went on until the queue was
    // empty would never return.
    std::function<void()> again = [&] {
        ++runs;
        dispatcher.post(again);
    };
    dispatcher.post(again);
    dispatcher.drain(log);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dispatcher.pending(), 1u);
    dispatcher.drain(log);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadDispatcher, ThrowingCallIsLoggedAndTheRestStillRun) {
    MainThreadDispatcher dispatcher;
    Log log;
    bool after = false;
    dispatcher.post([] { throw std::runtime_error("adapter gone"); });
    dispatcher.post([&] { after = true; });
    dispatcher.drain(log);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.contains("Main thread call failed: adapter gone"));
    EXPECT_EQ(log.errorCount(), 1u);
}
