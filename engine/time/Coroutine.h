/*
 * Lets a coroutine state what it is waiting for and leaves the waiting to whoever resumes it. The
 * wait functions build a Wait, and co_await on one moves it into the promise and suspends, so the
 * holder of the handle reads promise().wait to decide when to resume. Coroutine owns the frame and
 * destroys it unless release() has handed it over.
 */
#pragma once
// Coroutines for timed sequences: `co_await nextFrame()`, `co_await seconds(t)` (scaled time),
// `co_await realSeconds(t)` and `co_await waitUntil(pred)`. Started through Component::startCoroutine.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/compat/Coroutine.h"

namespace engine {

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Until };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;
};

class Coroutine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Nothing of the body runs until the first resume, so a Coroutine that is dropped
        // unstarted has no effects beyond its arguments.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so the resumer can still ask done()
        // and read error; it must then destroy the frame itself.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    // Hands the frame over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    Wait wait;
    // Even seconds(0) suspends, so every wait made here hands control back to the resumer.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {Wait{WaitKind::NextFrame, 0, {}}};
}
inline WaitAwaiter seconds(double t) {
    return {Wait{WaitKind::ScaledSeconds, t, {}}};
}
inline WaitAwaiter realSeconds(double t) {
    return {Wait{WaitKind::RealSeconds, t, {}}};
}
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
    return {Wait{WaitKind::Until, 0, std::move(pred)}};
}

struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(CoroutineHandle, CoroutineHandle) = default;
};

}  // namespace engine
