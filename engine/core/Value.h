#pragma once
// The argument of an operation called by name: from a button's click action, an animation
// event or a message. Operations take no argument or one simple one.

#include <string>
#include <variant>

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

enum class ValueKind { None, Bool, Int, Float, String };

inline ValueKind kindOf(const Value& v) {
    return static_cast<ValueKind>(v.index());
}
const char* nameOf(ValueKind kind);

template <class A>
constexpr ValueKind valueKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ValueKind::String;
    else
        static_assert(sizeof(D) == 0, "operations take bool, int, enum, float or string");
}

// Reads the argument as A; an int stands in for a float, a missing value reads as zero.
template <class A>
std::remove_cvref_t<A> valueAs(const Value& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        if (auto* f = std::get_if<float>(&v)) return *f;
        return 0.f;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else {
        if (auto* x = std::get_if<D>(&v)) return *x;
        return D{};
    }
}

}  // namespace engine
