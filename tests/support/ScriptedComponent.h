#pragma once
// A component whose start, update and lateUpdate run whatever the test hands it, so a test can
// act from inside the frame (destroy, deactivate, read the clock) without a new type each time.

#include <functional>

#include "engine/core/Component.h"

namespace testsupport {

class ScriptedComponent : public engine::Component {
public:
    using Script = std::function<void(ScriptedComponent&)>;

    Script onStart, onUpdate, onLateUpdate;

    void start() override { run(onStart); }
    void update() override { run(onUpdate); }
    void lateUpdate() override { run(onLateUpdate); }

private:
    void run(const Script& script) {
        if (script) script(*this);
    }
};

}  // namespace testsupport
