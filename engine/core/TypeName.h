#pragma once
// The qualified name of a type as the compiler spells it ("engine::Input"), for error messages.

#include <string_view>

// Outside every namespace, so the compiler qualifies the type fully in the signature.
template <class T>
constexpr std::string_view tracksideTypeSignature() {
    return __PRETTY_FUNCTION__;
}

namespace engine {

template <class T>
constexpr std::string_view typeName() {
    // GCC: "... [with T = engine::Input; ...]", Clang: "... [T = engine::Input]".
    constexpr std::string_view signature = tracksideTypeSignature<T>();
    constexpr std::string_view marker = "T = ";
    constexpr auto begin = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", begin);
    return signature.substr(begin, end - begin);
}

}  // namespace engine
