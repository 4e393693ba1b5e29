#include "engine/compat/Charconv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace engine::compat {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithWord(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at)
        if (at == last || (*at | 0x20) != *word) return false;
    return true;
}

// The end of the longest prefix of [first, last) that the general format reads, or first when
// none: an optional minus, then "inf", "infinity", "nan", "nan(chars)" or digits with an optional
// point and exponent.
const char* endOfNumber(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (startsWithWord(at, last, "infinity")) return at + 8;
    if (startsWithWord(at, last, "inf")) return at + 3;
    if (startsWithWord(at, last, "nan")) {
        const char* end = at + 3;
        const char* close = end;
        if (close != last && *close == '(') {
            ++close;
            while (close != last &&
                   (isDigit(*close) || std::isalpha(static_cast<unsigned char>(*close)) || *close == '_'))
                ++close;
            if (close != last && *close == ')') return close + 1;
        }
        return end;
    }
    int digits = 0;
    for (; at != last && isDigit(*at); ++at) ++digits;
    if (at != last && *at == '.')
        for (++at; at != last && isDigit(*at); ++at) ++digits;
    if (digits == 0) return first;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        if (exponent != last && isDigit(*exponent)) {
            while (exponent != last && isDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    return at;
}

template <class T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const char* end = endOfNumber(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const T read = readBack<T>(text.c_str());
    // Too large, or so small it reads as zero: not stored. A subnormal is a value.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

// The decimal digits of a finite positive value and the power of ten of the first: the fewest
// that read back as the value, and of those the nearest to it.
template <class T>
std::string shortestDigits(T value, int& exponent) {
    constexpr int mostDigits = std::numeric_limits<T>::max_digits10;
    char text[64];
    for (int digits = 1; digits <= mostDigits; ++digits) {
        // printf rounds to the nearest; at a power of two the values that read back lie closer on
        // one side, so the next digit string up or down may read back where the nearest does not.
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        const char* e = std::strchr(text, 'e');
        std::string mantissa;
        for (const char* c = text; c < e; ++c)
            if (isDigit(*c)) mantissa += *c;
        const int power = std::atoi(e + 1);
        for (const int step : {0, 1, -1}) {
            std::string candidate = mantissa;
            if (step != 0) {
                // The last digit moved by one, carrying; a carry out of the first digit or a first
                // digit of 0 changes the length, which the plain rounding at another count covers.
                int i = static_cast<int>(candidate.size()) - 1;
                for (; i >= 0; --i) {
                    char& d = candidate[static_cast<std::size_t>(i)];
                    if (step > 0 && d == '9') {
                        d = '0';
                        continue;
                    }
                    if (step < 0 && d == '0') {
                        d = '9';
                        continue;
                    }
                    d = static_cast<char>(d + step);
                    break;
                }
                if (i < 0 || candidate[0] == '0') continue;
            }
            const std::string written =
                candidate.substr(0, 1) + "." + candidate.substr(1) + "e" + std::to_string(power);
            if (readBack<T>(written.c_str()) == value) {
                exponent = power;
                return candidate;
            }
        }
    }
    exponent = 0;
    return "0";  // not reached: max_digits10 digits always read back
}

std::to_chars_result put(char* first, char* last, const std::string& text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return put(first, last, sign + "nan");
    if (std::isinf(value)) return put(first, last, sign + "inf");
    if (value == 0) return put(first, last, sign + "0");
    int exponent = 0;
    const std::string digits = shortestDigits(std::fabs(value), exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    const int size = exponent < 0 ? -exponent : exponent;
    scientific += std::string(exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + std::to_string(size);

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number as long as the digits with zeros after them: of those that read back, the
        // nearest is the value itself (so large as to be whole), written out exactly.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = text;
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

}  // namespace

std::from_chars_result parseFloating(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}

std::from_chars_result parseFloating(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

std::to_chars_result shortestFloating(char* first, char* last, float value) {
    return shortest(first, last, value);
}

std::to_chars_result shortestFloating(char* first, char* last, double value) {
    return shortest(first, last, value);
}

}  // namespace engine::compat
