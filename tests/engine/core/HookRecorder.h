#pragma once
// A component that writes each lifecycle hook it receives into a shared journal as "label.hook",
// so a test can compare the exact order of calls across several components.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace coretest {

using Journal = std::vector<std::string>;

class HookRecorder : public engine::Component {
public:
    HookRecorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { journal_->push_back(label_ + "." + hook); }

    Journal* journal_;
    std::string label_;
};

}  // namespace coretest
