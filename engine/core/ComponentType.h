#pragma once
// The one description of a component type: its fields, its named operations and the rules its
// scene data must keep. Loading, validation, template copies and debug dumps all read it.
//
//   TRACKSIDE_COMPONENT(SpeedZone) {
//       t.field("Limit", &SpeedZone::Limit);
//       t.op("Reset", &SpeedZone::Reset);
//       t.rule([](const SpeedZone& z, RuleReport& r) { if (z.Limit <= 0) r.fail("Limit", "must be above 0");
//       });
//   }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Hooks.h"
#include "engine/core/Value.h"

namespace engine {

struct Operation {
    std::string name;
    ValueKind argument = ValueKind::None;
    std::function<void(Component&, const Value&)> call;
};

// Collects the rule breaks of one component's data.
class RuleReport {
public:
    void fail(const std::string& field, const std::string& rule) { failures.push_back({field, rule}); }
    struct Failure {
        std::string field, rule;
    };
    std::vector<Failure> failures;
};

class ComponentType {
public:
    std::string name;
    HookMask hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<Operation> operations;
    std::vector<std::function<void(const Component&, RuleReport&)>> rules;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    // False for types added from code only (tests); the scene loader cannot name them.
    bool registered = false;

    const FieldInfo* field(std::string_view fieldName) const { return findField(fields, fieldName); }
    const Operation* operation(std::string_view opName) const;
    void check(const Component& c, RuleReport& report) const {
        for (const auto& r : rules) r(c, report);
    }
    // Marks a new component as being of this type (creation and addComponent do it).
    void stamp(Component& c) const { c.type_ = this; }
};

class ComponentRegistry {
public:
    static ComponentRegistry& global();
    const ComponentType* find(std::string_view name) const;
    void add(ComponentType* type);
    std::vector<const ComponentType*> all() const;

private:
    std::map<std::string, ComponentType*, std::less<>> types_;
};

template <class T>
struct ComponentTypeSlot {
    static inline ComponentType* type = nullptr;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class C, class M>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        type_.fields.push_back({std::move(name), &fieldType<M>(), [member](void* owner) -> void* {
                                    return &(static_cast<T*>(static_cast<Component*>(owner))->*member);
                                }});
        return *this;
    }

    template <class C>
    TypeBuilder& op(std::string name, void (C::*fn)()) {
        type_.operations.push_back({std::move(name), ValueKind::None,
                                    [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C, class A>
    TypeBuilder& op(std::string name, void (C::*fn)(A)) {
        type_.operations.push_back({std::move(name), valueKindOf<A>(), [fn](Component& c, const Value& v) {
                                        (static_cast<T&>(c).*fn)(valueAs<A>(v));
                                    }});
        return *this;
    }

    TypeBuilder& rule(std::function<void(const T&, RuleReport&)> check) {
        type_.rules.push_back([check = std::move(check)](const Component& c, RuleReport& r) {
            check(static_cast<const T&>(c), r);
        });
        return *this;
    }

private:
    ComponentType& type_;
};

namespace detail {
template <class T>
void fillType(ComponentType& type, std::string name) {
    type.name = std::move(name);
    type.hooks = hooksOf<T>();
    if constexpr (std::is_default_constructible_v<T>)
        type.create = [&type] {
            auto c = std::make_unique<T>();
            type.stamp(*c);
            return c;
        };
    if constexpr (std::is_copy_constructible_v<T>)
        type.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
}
}  // namespace detail

// The registered type of T, or a nameless description made on first use for types only added from code.
template <class T>
const ComponentType& componentTypeOf() {
    if (!ComponentTypeSlot<T>::type) {
        static ComponentType anonymous;
        detail::fillType<T>(anonymous, readableTypeName(typeid(T)));
        ComponentTypeSlot<T>::type = &anonymous;
    }
    return *ComponentTypeSlot<T>::type;
}

template <class T>
std::string componentTypeName() {
    return ComponentTypeSlot<T>::type ? ComponentTypeSlot<T>::type->name : readableTypeName(typeid(T));
}

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
        static ComponentType type;
        detail::fillType<T>(type, name);
        type.registered = true;
        TypeBuilder<T> builder(type);
        describe(builder);
        ComponentTypeSlot<T>::type = &type;
        ComponentRegistry::global().add(&type);
    }
};

}  // namespace engine

#define TRACKSIDE_COMPONENT(T)                                                             \
    static void trackside_describe_##T(::engine::TypeBuilder<T>& t);                       \
    [[maybe_unused]] static const ::engine::ComponentRegistrar<T> trackside_registrar_##T( \
        #T, &trackside_describe_##T);                                                      \
    static void trackside_describe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& t)
