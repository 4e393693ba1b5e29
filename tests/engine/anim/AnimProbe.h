#pragma once
// A component that writes down the operations animation and timeline events call on it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace animtest {

class AnimProbe : public engine::Component {
public:
    std::vector<std::string> calls;
    // Called by an event: what it does next, if anything.
    std::function<void()> onCall;

    void Ding() { record("Ding"); }
    void Dong() { record("Dong"); }
    void SetLevel(int level) { record("SetLevel " + std::to_string(level)); }
    void Say(std::string text) { record("Say " + text); }

private:
    void record(std::string call) {
        calls.push_back(std::move(call));
        if (onCall) onCall();
    }
};

}  // namespace animtest
