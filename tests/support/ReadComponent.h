#pragma once
// Fills a component from a scene-data JSON object through its registered field description, as the
// scene loader does, for modules whose tests do not link the loader. References are not resolved.

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace testsupport {

class CollectingContext final : public engine::ReadContext {
public:
    std::vector<std::string> errors;
    void error(const std::string& path, const std::string& rule) override {
        errors.push_back(path + ": " + rule);
    }
    void deferReference(const std::string& path, const std::string&, engine::RefRequest) override {
        errors.push_back(path + ": references are not resolved here");
    }
    engine::Prefab prefab(const std::string& path, const std::string&) override {
        errors.push_back(path + ": templates are not loaded here");
        return {};
    }
};

// The errors reading `json` into the component's fields, then those of its type's rules ("field: rule").
inline std::vector<std::string> readComponent(engine::Component& component, const engine::Json& json) {
    CollectingContext ctx;
    const engine::ComponentType& type = component.type();
    engine::readFields(type.fields, json, &component, ctx, "$");
    engine::RuleReport report;
    type.check(component, report);
    for (const auto& f : report.failures) ctx.errors.push_back(f.field + ": " + f.rule);
    return ctx.errors;
}

}  // namespace testsupport
