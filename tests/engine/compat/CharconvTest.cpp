/*
 * Runs the floating-point writer and reader of engine::compat beside std::to_chars and
 * std::from_chars and expects the same text, the same error and the same end pointer. Two small
 * helpers give the two texts for writing, and a third parses one text with both readers.
 * Hand-picked tables cover the edges, while generators with fixed seeds cover random bit patterns,
 * so a failure repeats on the next run. The last test joins both halves by reading back what the
 * writer produced.
 */
#include "engine/compat/Charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The stand-ins that the browser build uses in place of the standard library's floating-point
// <charconv> must write and read exactly as it does: log lines and stored values are compared
// across the two builds.

template <class T>
std::string standardText(T value) {
    // The shortest form of a double takes at most 24 characters, so 64 cannot run out. No
    // terminator is written, so the string is built up to the returned pointer.
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class T>
std::string compatText(T value) {
    char buffer[64];
    const auto result = engine::compat::shortestFloating(buffer, buffer + sizeof buffer, value);
    // An ASSERT macro returns without a value and cannot stand in a function that returns a
    // string; EXPECT records the error and goes on.
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

TEST(Charconv, WritesWhatTheStandardLibraryWritesForChosenValues) {
    // The shorter of fixed and scientific wins, and a tie goes to fixed: 0.001 and 1e-03 both take
    // five characters, so fixed is written, while 1e-05 beats 0.00001.
    for (const float v : {0.0f,
                          -0.0f,
                          1.0f,
                          -1.5f,
                          0.1f,
                          100.0f,
                          1e10f,
                          123456792.0f,
                          16777216.0f,
                          0.001f,
                          1e-5f,
                          3.4028235e38f,
                          1.4e-45f,
                          1.17549435e-38f,
                          2.5e-3f,
                          60.0f,
                          0.3f,
                          8388608.5f,
                          1e7f,
                          1e8f,
                          12345678.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(compatText(v), standardText(v)) << v;
    for (const double v :
         {0.0, 1.0, 0.1, 1e23, 5e-324, 1.7976931348623157e308, 123456789012345680.0, 2.5, 1e-7})
        EXPECT_EQ(compatText(v), standardText(v)) << v;
    // The standard leaves the sign and payload text of a NaN to the library, so this one is held
    // to a fixed text, and the random tests skip NaNs.
    EXPECT_EQ(compatText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(Charconv, WritesWhatTheStandardLibraryWritesForAnyBitPattern) {
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bits, unlike random values, spread evenly over the exponents, so huge, tiny and
        // subnormal numbers all turn up.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(f)) continue;
        ASSERT_EQ(compatText(f), standardText(f)) << std::bit_cast<std::uint32_t>(f);
    }
    std::mt19937_64 random64(7);
    for (int i = 0; i < 50000; ++i) {
        const double d = std::bit_cast<double>(static_cast<std::uint64_t>(random64()));
        if (std::isnan(d)) continue;
        ASSERT_EQ(compatText(d), standardText(d)) << std::bit_cast<std::uint64_t>(d);
    }
    // Values a game writes: small decimals and whole numbers, where fixed and scientific compete.
    for (int i = -100000; i <= 100000; i += 7) {
        // The first round, i = -100000, gives -100 and, scaled, -1e8: fixed wins for the first, as
        // -1e+02 is longer, and -1e+08 wins for the second.
        const float v = static_cast<float>(i) / 1000.0f;
        ASSERT_EQ(compatText(v), standardText(v));
        ASSERT_EQ(compatText(v * 1e6f), standardText(v * 1e6f));
    }
}

TEST(Charconv, RefusesTooSmallABuffer) {
    char buffer[4];
    // 1.125 needs five characters and the buffer has four.
    const auto result = engine::compat::shortestFloating(buffer, buffer + sizeof buffer, 1.125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

struct ReadCase {
    const char* text;
    std::errc error;
    std::size_t used;  // characters read
};

// Reads text as both do: the same error, the same characters read, the same value (or none).
template <class T>
std::errc expectSameRead(const char* text) {
    const char* end = text + std::strlen(text);
    // Both start at 7 because from_chars leaves its target alone on an error: a reader that wrote
    // something before failing would show up as a difference.
    T expected = 7, actual = 7;
    const auto standard = std::from_chars(text, end, expected);
    const auto compat = engine::compat::parseFloating(text, end, actual);
    EXPECT_EQ(compat.ec, standard.ec) << text;
    EXPECT_EQ(compat.ptr, standard.ptr) << text;
    // A NaN is unequal even to itself, so for it only the error and the end pointer are compared.
    if (!std::isnan(expected)) {
        EXPECT_EQ(actual, expected) << text;
    }
    return compat.ec;
}

TEST(Charconv, ReadsWhatTheStandardLibraryReads) {
    const ReadCase cases[] = {
        {"1.5", std::errc(), 3},
        {"-0.25e2", std::errc(), 7},
        {"  1", std::errc::invalid_argument, 0},
        {"+1", std::errc::invalid_argument, 0},
        {"1e", std::errc(), 1},
        {"1e+", std::errc(), 1},
        {".5", std::errc(), 2},
        {"5.", std::errc(), 2},
        {".", std::errc::invalid_argument, 0},
        {"0x10", std::errc(), 1},
        {"inf", std::errc(), 3},
        {"-Infinity", std::errc(), 9},
        {"nan(1)", std::errc(), 6},
        {"nan(", std::errc(), 3},
        {"12abc", std::errc(), 2},
        {"1e400", std::errc::result_out_of_range, 5},
        {"1e-400", std::errc::result_out_of_range, 6},
        {"3.4028236e38", std::errc(), 12},
        {"1e39", std::errc(), 4},
        {"1e-40", std::errc(), 5},
        {"", std::errc::invalid_argument, 0},
    };
    for (const ReadCase& c : cases) {
        // The table states what a double reads as; a float may be out of range where it is not.
        EXPECT_EQ(expectSameRead<double>(c.text), c.error) << c.text;
        expectSameRead<float>(c.text);
        // Read once more for the end pointer, since expectSameRead gives back only the error.
        double read = 0;
        const auto result = engine::compat::parseFloating(c.text, c.text + std::strlen(c.text), read);
        EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.used) << c.text;
    }
    // The same text that a double holds must overflow a float, which shows that the limits follow
    // the type asked for.
    EXPECT_EQ(expectSameRead<float>("1e39"), std::errc::result_out_of_range);
}

TEST(Charconv, ReadsBackEveryWrittenValue) {
    std::mt19937 random(11);
    for (int i = 0; i < 100000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f)) continue;
        const std::string text = compatText(f);
        float read = 0, standard = 0;
        engine::compat::parseFloating(text.data(), text.data() + text.size(), read);
        std::from_chars(text.data(), text.data() + text.size(), standard);
        // Comparing bits tells -0 from 0, which == treats as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(standard)) << text;
        ASSERT_EQ(read, f) << text;
    }
}

}  // namespace
