/*
 * Checks that AppConfig gives either a complete configuration or an error with nothing in it.
 * Texts go through parse and files through load; the second argument of both is the name used in
 * messages, not a path to open. isSafeAddress is tested by itself and then applied to the file the
 * game ships.
 */
#include "engine/platform/AppConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScratchDirectory.h"

using engine::AppConfig;

namespace {

// A text that meets the rules: a non-empty identifier, https addresses under their four names, and
// a store page whose id equals applicationIdentifier.
const std::string kSound = R"({
  "applicationIdentifier": "com.example.game",
  "urls": {
    "privacyPolicy": "https://example.com/privacy",
    "rateUs": "https://store.example.com/details?id=com.example.game",
    "moreGames": "https://store.example.com/developer?id=Example",
    "storePage": "https://store.example.com/details?id=com.example.game"
  }
})";

}  // namespace

TEST(AppConfig, ReadsIdentifierAndAddressesByName) {
    const auto loaded = AppConfig::parse(kSound, "config/app.json");
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.config.applicationIdentifier(), "com.example.game");
    EXPECT_EQ(loaded.config.address(AppConfig::PrivacyPolicy), "https://example.com/privacy");
    EXPECT_EQ(loaded.config.address(AppConfig::MoreGames), "https://store.example.com/developer?id=Example");
    // An unknown name gives an empty string and no error.
    EXPECT_EQ(loaded.config.address("nothing"), "");
    EXPECT_TRUE(loaded.config.lists("https://example.com/privacy"));
    // An address must match in full; one more slash makes it a different one.
    EXPECT_FALSE(loaded.config.lists("https://example.com/privacy/"));
}

TEST(AppConfig, BadFileIsNamedWithFieldAndRule) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A message is the file's name, the JSON path from $ and the rule broken. Only the first fault
    // is told: {"urls": {}} lacks its addresses too but is reported for the identifier, and a
    // badly formed rateUs is reported before the missing privacyPolicy. 1e400 is valid JSON syntax
    // but too large for a double.
    const Case cases[] = {
        {"{ not json", "config/app.json: is not valid JSON"},
        {"[]", "config/app.json: $: must be an object"},
        {R"({"applicationIdentifier": "a.b", "urls": {"rateUs": 1e400}})",
         "config/app.json: $.urls.rateUs: number out of range: 1e400"},
        {R"({"urls": {}})", "config/app.json: $.applicationIdentifier: must be a non-empty string"},
        {R"({"applicationIdentifier": "a.b"})", "config/app.json: $.urls: must be an object"},
        {R"({"applicationIdentifier": "a.b", "urls": {"rateUs": "http://example.com"}})",
         "config/app.json: $.urls.rateUs: must be an https address"},
        {R"({"applicationIdentifier": "a.b", "urls": {"rateUs": 3}})",
         "config/app.json: $.urls.rateUs: must be an https address"},
        {R"({"applicationIdentifier": "a.b", "urls": {"privacyPolicy": "https://example.com/p"}})",
         "config/app.json: $.urls.rateUs: is missing"},
        {R"({"applicationIdentifier": "a.b", "urls": {"privacyPolicy": "https://example.com/p",
             "rateUs": "https://example.com/r", "moreGames": "https://example.com/m",
             "storePage": "https://store.example.com/details?id=other.app"}})",
         "config/app.json: $.urls.storePage: must be the store page of applicationIdentifier (id=a.b)"},
    };
    for (const Case& c : cases) {
        const auto loaded = AppConfig::parse(c.text, "config/app.json");
        EXPECT_EQ(loaded.error, c.error) << c.text;
        // The last two rows do contain this address in good form. It must still not be listed, as
        // a file with one fault contributes nothing.
        EXPECT_FALSE(loaded.config.lists("https://example.com/p")) << c.text;
    }
}

TEST(AppConfig, MissingFileIsAnErrorNotACrash) {
    testsupport::ScratchDirectory dir;
    // Nothing was written to the scratch directory, so the file doesn't exist.
    const auto loaded = AppConfig::load(dir / "app.json", "config/app.json");
    EXPECT_EQ(loaded.error, "config/app.json: cannot be read");
    EXPECT_EQ(loaded.config.applicationIdentifier(), "");
}

TEST(AppConfig, SafeAddressesArePlainHttpsWithAHost) {
    struct Case {
        const char* url;
        bool safe;
    };
    // The rule is stricter than URL syntax: a lower-case https scheme, a host that isn't empty, no
    // user part before it, and no spaces, quotes, backticks, control characters or bytes beyond
    // ASCII. In the last row the escape \xa4 ends at the m, which is no hex digit.
    const Case cases[] = {
        {"https://example.com", true},
        {"https://example.com/a/b?id=x&y=2#top", true},
        {"http://example.com", false},
        {"HTTPS://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/`id`", false},
        {"https://example.com/$(id)'", false},
        {"https://example.com/\nx", false},
        {"https://ex\xc3\xa4mple.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppConfig::isSafeAddress(c.url), c.safe) << c.url;
}

TEST(AppConfig, ShippedFileIsSound) {
    // Reads the file from the source tree, so an edit that breaks one of the rules fails here.
    const auto loaded =
        AppConfig::load(std::string(TRACKSIDE_SOURCE_DIR) + "/content/config/app.json", "config/app.json");
    ASSERT_EQ(loaded.error, "");
    for (std::string_view name :
         {AppConfig::PrivacyPolicy, AppConfig::RateUs, AppConfig::MoreGames, AppConfig::StorePage})
        EXPECT_TRUE(AppConfig::isSafeAddress(loaded.config.address(name))) << name;
}
