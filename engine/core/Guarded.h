#pragma once
// Running a hook or callback so that no exception leaves the frame loop: what it throws becomes
// one reported line, "<failure>: <what>", or just the failure for a throw that is no std::exception.

#include <exception>
#include <string>
#include <type_traits>

namespace engine {

// True when call returned normally. `failure` is the text, or a callable that makes it: hooks run
// every frame, so a text that has to be put together is built only once something was thrown.
template <class Failure, class Call, class Report>
bool runGuarded(const Failure& failure, Call&& call, Report&& report) {
    const auto text = [&]() -> std::string {
        if constexpr (std::is_invocable_v<const Failure&>)
            return failure();
        else
            return std::string(failure);
    };
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        report(text() + ": " + e.what());
    } catch (...) {
        report(text());
    }
    return false;
}

}  // namespace engine
