#pragma once
// Delayed calls and coroutines, run once a frame after the update hooks.
// Owners are identified by address and a liveness token, so this layer knows nothing of components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"

namespace engine {

class Scheduler {
public:
    using ErrorSink = std::function<void(const void* owner, const std::string& what)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

    void invoke(const void* owner, std::shared_ptr<Life> life, const Time& now, float delay,
                std::function<void()> fn, TimeMode mode);
    void cancelInvokes(const void* owner);
    std::size_t pendingInvokes(const void* owner) const;

    // Runs the coroutine to its first suspension; returns an empty handle if it finished at once.
    CoroutineHandle start(const void* owner, std::shared_ptr<Life> life, const Time& now,
                          Coroutine coroutine);
    void stop(CoroutineHandle handle);
    void stopAll(const void* owner);
    bool running(CoroutineHandle handle) const;
    std::size_t runningCoroutines() const;

    // Runs the delayed calls that are due (earliest first), then resumes due coroutines.
    void run(const Time& now);

private:
    struct Invoke {
        const void* owner;
        std::shared_ptr<Life> life;
        double due;
        bool realTime;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    struct Routine {
        std::uint64_t id;
        const void* owner;
        std::shared_ptr<Life> life;
        Coroutine::Handle handle;
        double due = 0;
        bool realTime = false;
        std::int64_t resumeFrame = 0;
    };

    // A coroutine whose code is running right now (resumed, or its wait being checked), innermost
    // last. A coroutine may start another that stops the first, so every one of them can be stopped:
    // stopping only flags it, and its frame is destroyed once its code has returned.
    struct OnStack {
        std::uint64_t id;
        const void* owner;
        bool stopped = false;
    };

    // Resumes the coroutine; returns false when it finished, failed or was stopped (its frame is
    // then destroyed). Takes no Routine reference: what it runs may grow routines_.
    bool resume(Coroutine::Handle handle, std::uint64_t id, const void* owner);
    void arm(Routine& r, const Time& now);
    // May run a waitUntil predicate, which is the coroutine's own code; false when it was stopped.
    bool due(const Routine& r, const Time& now, bool& stopped);
    void kill(Routine& r);
    bool onStack(std::uint64_t id) const;
    void report(const void* owner, const std::string& what);

    std::vector<Invoke> invokes_;
    std::vector<Routine> routines_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t nextRoutine_ = 1;
    ErrorSink errorSink_;
    std::vector<OnStack> stack_;
};

}  // namespace engine
