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
    CoroutineHandle start(const void* owner, std::shared_ptr<Life> life, const Time& now, Coroutine coroutine);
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

    // Resumes r; returns false when it finished or failed (its frame is then destroyed).
    bool resume(Routine& r, const Time& now);
    void arm(Routine& r, const Time& now);
    bool due(const Routine& r, const Time& now) const;
    void kill(Routine& r);
    void report(const void* owner, const std::string& what);

    std::vector<Invoke> invokes_;
    std::vector<Routine> routines_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t nextRoutine_ = 1;
    ErrorSink errorSink_;
    // The coroutine being resumed right now, which stop() may only flag.
    std::uint64_t runningId_ = 0;
    const void* runningOwner_ = nullptr;
    bool killRunning_ = false;
};

}  // namespace engine
