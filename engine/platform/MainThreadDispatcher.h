#pragma once
// Work handed to the main thread by other threads (SDK stand-ins answer on their own threads).
// post() is safe from any thread; drain() runs on the main thread at the start of each frame.
// The dispatcher lives as long as the world: threads that post must be joined before it goes.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Log;

class MainThreadDispatcher {
public:
    void post(std::function<void()> call);
    // Runs every call posted before it began, in posting order. A call posted while draining
    // waits for the next frame, so a call that reposts itself cannot stall the frame. A call
    // that throws is logged and the others still run.
    void drain(Log& log);
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
