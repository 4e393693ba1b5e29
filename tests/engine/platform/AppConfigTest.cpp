/*
 * Checks how the app's JSON configuration is read: identifier, web addresses by name, and optional
 * SDK settings. Both parse and load give back a config together with an error text, which is empty
 * on success and otherwise names the file, the path of the field and the rule it broke. The caller
 * supplies the file name used in that text, so the tests can compare whole messages. Tests of the
 * SDK part splice their JSON into one valid base text, which leaves the spliced part as the sole
 * source of an error.
 */
#include "engine/platform/AppConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScratchDirectory.h"

using engine::AppConfig;

namespace {

// A valid configuration that the tests build on. The id in storePage has to equal
// applicationIdentifier, or parsing fails. The last brace must stay the outer one, because
// withSdks cuts the text there.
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
    // An unknown name gives an empty address and not a failure.
    EXPECT_EQ(loaded.config.address("nothing"), "");
    EXPECT_TRUE(loaded.config.lists("https://example.com/privacy"));
    // Matching is exact: one trailing slash makes it a different address.
    EXPECT_FALSE(loaded.config.lists("https://example.com/privacy/"));
}

TEST(AppConfig, BadFileIsNamedWithFieldAndRule) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Expected texts are complete, so they also pin which rule speaks first. An invalid rateUs is
    // reported even though privacyPolicy is absent as well, and a missing identifier comes before
    // an empty urls object. 1e400 is well-formed JSON but too large for a double, hence its own
    // message.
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
        // Two of the texts do contain this address, valid in itself. A failed parse must still
        // hand back a config that does not list it.
        EXPECT_FALSE(loaded.config.lists("https://example.com/p")) << c.text;
    }
}

TEST(AppConfig, MissingFileIsAnErrorNotACrash) {
    testsupport::ScratchDirectory dir;
    // Nothing was written to the scratch directory, so the file does not exist. The message shows
    // the second argument, not the real path.
    const auto loaded = AppConfig::load(dir / "app.json", "config/app.json");
    EXPECT_EQ(loaded.error, "config/app.json: cannot be read");
    EXPECT_EQ(loaded.config.applicationIdentifier(), "");
}

TEST(AppConfig, SafeAddressesArePlainHttpsWithAHost) {
    struct Case {
        const char* url;
        bool safe;
    };
    // Accepted are a lower-case https scheme and a non-empty host, with path, query and fragment.
    // Refused are other schemes, user info before the host, spaces, line breaks, quotes and other
    // shell characters, and bytes outside ASCII.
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

// Reads the real configuration from the source tree, so a bad edit to it fails here and not first
// in the running app.
TEST(AppConfig, ShippedFileIsSound) {
    const auto loaded =
        AppConfig::load(std::string(TRACKSIDE_SOURCE_DIR) + "/content/config/app.json", "config/app.json");
    ASSERT_EQ(loaded.error, "");
    for (std::string_view name :
         {AppConfig::PrivacyPolicy, AppConfig::RateUs, AppConfig::MoreGames, AppConfig::StorePage})
        EXPECT_TRUE(AppConfig::isSafeAddress(loaded.config.address(name))) << name;
}

// kSound with an "sdks" member.
std::string withSdks(const std::string& sdks) {
    // Drops the outer closing brace, adds the member and closes the object again. rfind is needed
    // because the first closing brace belongs to urls. The argument goes in unchecked, so it can
    // be of the wrong JSON type too.
    return kSound.substr(0, kSound.rfind('}')) + ", \"sdks\": " + sdks + "}";
}

TEST(AppConfig, SdkSettingsOverTheDefaults) {
    const auto loaded = AppConfig::parse(withSdks(R"({
        "advertising": {"loadLatency": 2, "loadResult": "noFill", "watchToEnd": false, "paidMicros": 7,
                        "adapters": [{"className": "sim.MobileAds", "description": "Ads", "ready": true}]},
        "consent": {"required": true, "deviceId": "D1"},
        "analytics": {"available": false}})"),
                                         "config/app.json");
    ASSERT_EQ(loaded.error, "");
    // A reference into loaded, which therefore has to outlive it.
    const engine::SdkSettings& s = loaded.config.sdks();
    EXPECT_EQ(s.advertising.loadLatency, 2);
    EXPECT_EQ(s.advertising.loadResult, "noFill");
    EXPECT_FALSE(s.advertising.watchToEnd);
    EXPECT_EQ(s.advertising.paidMicros, 7);
    ASSERT_EQ(s.advertising.adapters.size(), 1u);
    EXPECT_EQ(s.advertising.adapters[0].className, "sim.MobileAds");
    // Not set in the JSON, so it must keep its default. Comparing with a freshly built
    // AdvertisingSettings keeps the test valid when that default changes.
    EXPECT_EQ(s.advertising.videoLength, engine::AdvertisingSettings{}.videoLength);
    EXPECT_TRUE(s.consent.required);
    EXPECT_EQ(s.consent.deviceId, "D1");
    EXPECT_FALSE(s.analytics.available);
}

TEST(AppConfig, BadSdkSettingsAreNamedWithTheirPath) {
    // Unknown SDKs and unknown settings are errors and are not skipped. Types are strict: 1 does
    // not pass for true, and 1.5 is no whole number. List entries appear in the path with their
    // index, as in adapters[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "$.sdks: must be an object"},
        {R"({"video": {}})", "$.sdks.video: is not an SDK (advertising, consent, analytics)"},
        {R"({"consent": {"required": 1}})", "$.sdks.consent.required: must be true or false"},
        {R"({"consent": {"colour": "red"}})", "$.sdks.consent.colour: is not a setting of this SDK"},
        {R"({"advertising": {"loadLatency": -1}})",
         "$.sdks.advertising.loadLatency: must be a number of 0 or more"},
        {R"({"advertising": {"paidMicros": 1.5}})",
         "$.sdks.advertising.paidMicros: must be a whole number of 0 or more"},
        {R"({"advertising": {"loadResult": "maybe"}})",
         "$.sdks.advertising.loadResult: must be \"video\", \"noFill\" or \"empty\""},
        {R"({"advertising": {"adapters": [{"ready": true}]}})",
         "$.sdks.advertising.adapters[0].className: must name the adapter"},
        {R"({"analytics": {"checkLatency": "soon"}})",
         "$.sdks.analytics.checkLatency: must be a number of 0 or more"},
    };
    for (const auto& [sdks, error] : cases) {
        const auto loaded = AppConfig::parse(withSdks(sdks), "config/app.json");
        // The table leaves out the file name, so it is put in front here.
        EXPECT_EQ(loaded.error, std::string("config/app.json: ") + error) << sdks;
    }
}
