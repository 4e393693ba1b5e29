#pragma once
// Running a hook or callback so that no exception leaves the frame loop: what it throws becomes
// one reported line, "<failure>: <what>", or just the failure for a throw that is no std::exception.

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// True when call returned normally.
template <class Call, class Report>
bool runGuarded(std::string_view failure, Call&& call, Report&& report) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        report(std::string(failure) + ": " + e.what());
    } catch (...) {
        report(std::string(failure));
    }
    return false;
}

}  // namespace engine
