/*
 * Feeds argument lists to parseCommandLine and checks both halves of its result, the error text
 * and the options. An empty error means the line was accepted, so tests of good input assert that
 * before they rely on the options. A --set value gets its type, int, float or string, from the way
 * its text is written: parseStoredValue is called directly to check that, while numbers out of
 * range go through a whole command line.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::parseCommandLine;
using engine::StoredValue;

TEST(CommandLine, ReadsEveryOption) {
    const auto parsed =
        parseCommandLine({"--headless", "--scene", "GamePlay",   "--frames",       "120",
                          "--seed",     "42",      "--data-dir", "/tmp/d",         "--set",
                          "coins=100",  "--set",   "Skybox=Day", "--autoplay",     "--offline",
                          "--memory",   "900",     "--until",    "Level Complete", "--level",
                          "7"});
    // Stops the test on a rejected line, so the message is reported once instead of a failure for
    // each option below.
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.memoryMB, 900);
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.level, 7);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.until, "Level Complete");
    // An assertion, not an expectation, because the lines below index sets[0] and sets[1].
    ASSERT_EQ(o.sets.size(), 2u);
    EXPECT_EQ(o.sets[0].key, "coins");
    // The digits of coins=100 become an int, while Day, which is no number, stays a string.
    EXPECT_EQ(o.sets[0].value, StoredValue(100));
    EXPECT_EQ(o.sets[1].value, StoredValue(std::string("Day")));
}

TEST(CommandLine, LevelNamesTheLevelToStartOn) {
    const auto parsed = parseCommandLine({"--scene", "Junction", "--level", "12"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.level, 12);
    // Without the flag, level has to read as false in a condition; a default such as 1 would fail
    // here.
    EXPECT_FALSE(parseCommandLine({"--scene", "Junction"}).options.level);
}

// Only the first equals sign separates key from value. Splitting at the last one would turn this
// argument into the key "AvatarName=a" with the value "b".
TEST(CommandLine, ASetValueMayContainEqualsSigns) {
    const auto parsed = parseCommandLine({"--set", "AvatarName=a=b"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.sets[0].key, "AvatarName");
    EXPECT_EQ(parsed.options.sets[0].value, StoredValue(std::string("a=b")));
}

struct BadLine {
    std::vector<std::string> args;
    // The start of the expected message; whatever the parser adds after it is not compared.
    const char* error;
};

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    // A number has to use up its whole text, so 12x and 2s are refused in spite of their leading
    // digits. 8x8 has the right form but lies under the 16 pixel minimum. nan slips through a
    // check written as "below 0 or above 3600", since both comparisons are false for it, so it has
    // a row of its own.
    const BadLine cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--frames"}, "--frames needs a whole number above 0"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, got \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, got \"12x\""},
        {{"--seed", "-3"}, "--seed needs a whole number of 0 or more, got \"-3\""},
        {{"--level", "-1"}, "--level needs a whole number of 0 or more, got \"-1\""},
        {{"--level", "two"}, "--level needs a whole number of 0 or more, got \"two\""},
        {{"--set", "novalue"}, "--set needs KEY=VALUE, got \"novalue\""},
        {{"--set", "=5"}, "--set needs KEY=VALUE, got \"=5\""},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--level"}, "--level needs a whole number of 0 or more, got \"\""},
        {{"--level", "-1"}, "--level needs a whole number of 0 or more, got \"-1\""},
        {{"--level", "two"}, "--level needs a whole number of 0 or more, got \"two\""},
        {{"--replay", "a", "--record", "b"}, "--replay and --record cannot be used together"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--size", "1280"},
         "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"1280\""},
        {{"--screenshot", "a.png", "--size", "8x8"},
         "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"8x8\""},
        {{"--size", "640x360"}, "--size is the size of a --screenshot"},
        {{"--ad-fill", "maybe"}, "--ad-fill needs yes, no or empty, got \"maybe\""},
        {{"--ad-latency", "-1"}, "--ad-latency needs seconds from 0 to 3600, got \"-1\""},
        {{"--ad-latency", "2s"}, "--ad-latency needs seconds from 0 to 3600, got \"2s\""},
        {{"--ad-latency", "nan"}, "--ad-latency needs seconds from 0 to 3600, got \"nan\""},
        {{"--video", "skipped"}, "--video needs watched or closed-early, got \"skipped\""},
        {{"--consent-required", "1"}, "--consent-required needs yes or no, got \"1\""},
        {{"--analytics"}, "--analytics needs yes or no"},
        {{"--memory", "0"}, "--memory needs megabytes from 1 to 1048576, got \"0\""},
        {{"--memory", "lots"}, "--memory needs megabytes from 1 to 1048576, got \"lots\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.args);
        // Cuts the error to the expected length before comparing. The bare --frames row therefore
        // passes with or without a "got" part at the end. An accepted line has an empty error,
        // which stays empty when cut and fails the comparison.
        EXPECT_EQ(parsed.error.substr(0, std::string(c.error).size()), c.error) << c.args[0];
    }
}

TEST(CommandLine, SdkFlagsOverrideOnlyWhatTheyName) {
    const auto parsed = parseCommandLine({"--ad-fill", "no", "--ad-latency", "2.5", "--video", "closed-early",
                                          "--consent-required", "yes", "--analytics", "no"});
    ASSERT_EQ(parsed.error, "");
    const app::SdkFlags& sdk = parsed.options.sdk;
    // The word on the command line is not the one stored: "no" becomes "noFill", while "empty"
    // below is kept as it is.
    EXPECT_EQ(sdk.adFill, "noFill");
    // 2.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(sdk.adLatency, 2.5);
    EXPECT_EQ(sdk.videoWatched, false);
    EXPECT_EQ(sdk.consentRequired, true);
    EXPECT_EQ(sdk.analyticsAvailable, false);
    const app::SdkFlags none = parseCommandLine({"--ad-fill", "empty"}).options.sdk;
    EXPECT_EQ(none.adFill, "empty");
    // One flag must leave the other four unset. Joining them with || makes the check fail as soon
    // as one of them reads as true.
    EXPECT_FALSE(none.adLatency || none.videoWatched || none.consentRequired || none.analyticsAvailable);
}

TEST(CommandLine, AScreenshotRunsWithoutAWindowAtTheGivenSize) {
    const auto parsed = parseCommandLine({"--screenshot", "out.png", "--frames", "300", "--size", "640x360"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.screenshot, "out.png");
    // No --headless was given: --screenshot alone has to turn it on.
    EXPECT_TRUE(parsed.options.headless);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(parsed.options.screenshotSize, (std::pair{640, 360}));
    EXPECT_FALSE(parseCommandLine({"--screenshot", "out.png"}).options.screenshotSize);
}

TEST(CommandLine, StoredValueTypeFollowsTheText) {
    // Digits with an optional sign make an int; a decimal point or a complete exponent makes a
    // float; other text stays a string. So "1e5" is 100000.0f, but "1e" lacks its exponent digits
    // and "1e5.0" has a point after the exponent, and both stay text. "0e99" is zero whatever its
    // exponent. The lowest int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const std::pair<const char*, StoredValue> cases[] = {
        {"100", 100},
        {"-7", -7},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0.5", 0.5f},
        {"1.", 1.0f},
        {".25", 0.25f},
        {"-2.0", -2.0f},
        {"+.5", 0.5f},
        {"340000000000000000000000000000000000000.0", 3.4e38f},
        {"Day", std::string("Day")},
        {"true", std::string("true")},
        {"1.5e3", 1500.0f},
        {"1e5", 100000.0f},
        {"-2.5E-2", -0.025f},
        {"+4e+1", 40.0f},
        {"3.4e38", 3.4e38f},
        {"0e99", 0.0f},
        {"1e", std::string("1e")},
        {"1e+", std::string("1e+")},
        {"e5", std::string("e5")},
        {".e5", std::string(".e5")},
        {"1e5.0", std::string("1e5.0")},
        {"1e5e5", std::string("1e5e5")},
        {"0x1p3", std::string("0x1p3")},
        {"inf", std::string("inf")},
        {"nan", std::string("nan")},
        {"", std::string()},
        {"12 ", std::string("12 ")},
        {"1.2.3", std::string("1.2.3")},
        {".", std::string(".")},
        {"-", std::string("-")},
        {"+-1", std::string("+-1")},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = app::parseStoredValue(text);
        // Text that is no number is not an error: "1.2.3" must come back as a string with an empty
        // error.
        EXPECT_EQ(parsed.error, "") << '"' << text << '"';
        EXPECT_EQ(parsed.value, value) << '"' << text << '"';
    }
}

// A number that does not fit its type is refused before anything runs, rather than stored as
// text the game reads as 0 or rounded to infinity or to 0.
TEST(CommandLine, ASetNumberThatDoesNotFitItsTypeIsRefused) {
    // Sixty zeros put the values built below far outside a float: "1" + zeros + ".0" is 1e60, and
    // "0." + zeros + "1" is 1e-61.
    const std::string zeros(60, '0');
    // The way a number is written picks the type it has to fit. 99999999999 would fit a float, but
    // without a point or exponent it is held to the range of int.
    const std::pair<std::string, const char*> cases[] = {
        {"99999999999", "int (-2147483648 to 2147483647)"},
        {"2147483648", "int (-2147483648 to 2147483647)"},
        {"-2147483649", "int (-2147483648 to 2147483647)"},
        {"1" + zeros + ".0", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
        {"-1" + zeros + ".5", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
        {"0." + zeros + "1", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
        {"1e50", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
        {"-1.5e39", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
        {"1e-50", "float (0, or a size from about 1.4e-45 to 3.4e38)"},
    };
    for (const auto& [text, type] : cases) {
        const auto parsed = parseCommandLine({"--set", "coins=" + text});
        // Compares the whole message, with key and number repeated as typed.
        EXPECT_EQ(parsed.error, "--set coins=" + text + ": the number does not fit a stored " + type) << text;
    }
}
