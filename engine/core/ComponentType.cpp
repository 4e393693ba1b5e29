/*
 * Keeps the program's table of component types by name and finds a type's operations by name.
 * Types enter through add and are read back through find and all. The registry holds bare
 * pointers, so a type must outlive its entry.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>

namespace engine {

const Operation* ComponentType::operation(std::string_view opName) const {
    for (const auto& op : operations)
        if (op.name == opName) return &op;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
    // Built on first use, so registrars in different source files can reach it during static
    // initialisation in whatever order they run.
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

void ComponentRegistry::add(ComponentType* type) {
    if (!types_.emplace(type->name, type).second) {
        // Two types under one name would make scene files ambiguous: refuse to start.
        std::fprintf(stderr, "component type \"%s\" registered twice\n", type->name.c_str());
        std::abort();
    }
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : types_) out.push_back(type);
    return out;
}

std::string readableTypeName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into out before free
    // releases it.
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : info.name();
    std::free(demangled);
    // Namespaces say nothing to a content author.
    if (const auto colon = out.rfind("::"); colon != std::string::npos) out = out.substr(colon + 2);
    return out;
}

}  // namespace engine
