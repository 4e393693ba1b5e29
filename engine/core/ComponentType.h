/*
 * Turns a describe block into a registered component type during static initialisation. The macro
 * defines a registrar object, whose constructor fills one ComponentType, passes describe a builder
 * over it and then publishes it. The builder wraps member pointers in type-erased lambdas, so
 * later code can work through a Component or a void pointer without knowing T.
 */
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
#include <string>
#include <utility>

#include "engine/core/ComponentDescription.h"
#include "engine/core/FieldType.h"
#include "engine/core/FieldTypes.inl"
#include "engine/core/Value.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class C, class M>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        // The owner must be a Component* that was turned into void*. Casting back to Component*
        // first lets the second cast adjust the address if T has other bases before it.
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
        // The argument's kind is recorded beside the call, so a click action can be checked when
        // it is loaded, before anything invokes the operation.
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

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
        // Static, so there is one per T and the pointers handed out below stay valid after the
        // constructor returns.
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

// The describe function is declared first because the registrar needs its address, while its body
// is the block written after the macro. T is pasted into identifiers, so it must be a plain name
// without "::".
#define TRACKSIDE_COMPONENT(T)                                                             \
    static void trackside_describe_##T(::engine::TypeBuilder<T>& t);                       \
    [[maybe_unused]] static const ::engine::ComponentRegistrar<T> trackside_registrar_##T( \
        #T, &trackside_describe_##T);                                                      \
    static void trackside_describe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& t)
