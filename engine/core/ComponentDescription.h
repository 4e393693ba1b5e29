#pragma once
// The description of a component type as objects and the loader use it: its fields, named
// operations, rules and hooks, and the registry of named types. Registering a type
// (TRACKSIDE_COMPONENT, TypeBuilder) is in ComponentType.h, which brings the field machinery.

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

// Type names as the scene data and messages spell them.
std::string readableTypeName(const std::type_info& info);

template <class T>
class TypeBuilder;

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

    // Whether components of this type are Ts (T itself or derived from it), as dynamic_cast says.
    // c must be of this type; the first question about T asks dynamic_cast, later ones look the
    // answer up by T's index.
    template <class T>
    bool isA(const Component& c) const;

private:
    static std::size_t nextQueryIndex();
    enum class Answer : signed char { Unknown, Yes, No };
    // Room for the answers about more types than the game asks about, so a first question (a
    // press meeting a kind of UI piece for the first time) does not allocate in the frame.
    static constexpr std::size_t answerRoom = 256;
    mutable std::vector<Answer> isA_ = std::vector<Answer>(answerRoom, Answer::Unknown);
};

template <class T>
bool ComponentType::isA(const Component& c) const {
    static const std::size_t index = nextQueryIndex();
    if (index >= isA_.size()) isA_.resize(index + 1, Answer::Unknown);
    Answer& answer = isA_[index];
    if (answer == Answer::Unknown) answer = dynamic_cast<const T*>(&c) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes;
}

// c as a T, or null: what dynamic_cast<T*> gives, without asking it again for every component.
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return c->type().isA<std::remove_cv_t<T>>(*c) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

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

}  // namespace engine
