#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::parseCommandLine;
using app::StoredKind;

TEST(CommandLine, ReadsEveryOption) {
    const auto parsed =
        parseCommandLine({"--headless", "--scene", "GamePlay", "--frames", "120", "--seed", "42",
                          "--data-dir", "/tmp/d", "--set", "coins=100", "--set", "Skybox=Day", "--autoplay",
                          "--offline", "--until", "Level Complete"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.until, "Level Complete");
    ASSERT_EQ(o.sets.size(), 2u);
    EXPECT_EQ(o.sets[0].key, "coins");
    EXPECT_EQ(o.sets[0].text, "100");
    EXPECT_EQ(o.sets[1].text, "Day");
}

TEST(CommandLine, ASetValueMayContainEqualsSigns) {
    const auto parsed = parseCommandLine({"--set", "AvatarName=a=b"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.sets[0].key, "AvatarName");
    EXPECT_EQ(parsed.options.sets[0].text, "a=b");
}

struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    const BadLine cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--frames"}, "--frames needs a whole number above 0"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, got \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, got \"12x\""},
        {{"--seed", "-3"}, "--seed needs a whole number of 0 or more, got \"-3\""},
        {{"--set", "novalue"}, "--set needs KEY=VALUE, got \"novalue\""},
        {{"--set", "=5"}, "--set needs KEY=VALUE, got \"=5\""},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--replay", "a", "--record", "b"}, "--replay and --record cannot be used together"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--size", "1280"},
         "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"1280\""},
        {{"--screenshot", "a.png", "--size", "8x8"},
         "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"8x8\""},
        {{"--size", "640x360"}, "--size is the size of a --screenshot"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.args);
        EXPECT_EQ(parsed.error.substr(0, std::string(c.error).size()), c.error) << c.args[0];
    }
}

TEST(CommandLine, AScreenshotRunsWithoutAWindowAtTheGivenSize) {
    const auto parsed = parseCommandLine({"--screenshot", "out.png", "--frames", "300", "--size", "640x360"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.screenshot, "out.png");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.screenshotSize, (std::pair{640, 360}));
    EXPECT_FALSE(parseCommandLine({"--screenshot", "out.png"}).options.screenshotSize);
}

TEST(CommandLine, StoredValueTypeFollowsTheText) {
    const std::pair<const char*, StoredKind> cases[] = {
        {"100", StoredKind::Int},
        {"-7", StoredKind::Int},
        {"+3", StoredKind::Int},
        {"0.5", StoredKind::Float},
        {"1.", StoredKind::Float},
        {".25", StoredKind::Float},
        {"-2.0", StoredKind::Float},
        {"Day", StoredKind::String},
        {"true", StoredKind::String},
        {"1e5", StoredKind::String},
        {"", StoredKind::String},
        {"12 ", StoredKind::String},
        {"99999999999", StoredKind::String},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(app::storedValueKind(text), kind) << '"' << text << '"';
}
