#pragma once
// <charconv>, with the floating-point std::from_chars (general format) and std::to_chars
// (shortest form) on every standard library the game builds with. The browser build's (libc++ 13)
// has only the integer ones: there the floating-point overloads below stand in. Include this in
// place of <charconv>.

#include <charconv>
#include <system_error>

namespace engine::compat {

// What std::from_chars does with a float or double in the general format (no leading blank or
// plus sign, "inf" and "nan" taken, a value out of range reported and not stored), on the C
// library's strtod.
std::from_chars_result parseFloating(const char* first, const char* last, float& value);
std::from_chars_result parseFloating(const char* first, const char* last, double& value);
// What std::to_chars does with a float or double and no format: the fewest characters that read
// back as the same value, fixed or scientific, on the C library's printf.
std::to_chars_result shortestFloating(char* first, char* last, float value);
std::to_chars_result shortestFloating(char* first, char* last, double value);

}  // namespace engine::compat

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    return engine::compat::shortestFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return engine::compat::shortestFloating(first, last, value);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return engine::compat::parseFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return engine::compat::parseFloating(first, last, value);
}
}  // namespace std
#endif
