#pragma once
// The application's own settings from config/app.json: its identifier, the web addresses it
// may open (privacy policy, store pages) and how the SDK stand-ins behave ("sdks", optional).
// Only these addresses ever leave the game.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/SdkSettings.h"

namespace engine {

class AppConfig {
public:
    // The addresses app.json must name under "urls".
    static constexpr std::string_view PrivacyPolicy = "privacyPolicy";
    static constexpr std::string_view RateUs = "rateUs";
    static constexpr std::string_view MoreGames = "moreGames";
    static constexpr std::string_view StorePage = "storePage";

    struct Loaded;
    // fileLabel names the file in errors, e.g. "config/app.json".
    static Loaded load(const std::filesystem::path& file, const std::string& fileLabel);
    static Loaded parse(std::string_view text, const std::string& fileLabel);

    // True for a plain https address with a host and no spaces, quotes or control characters.
    static bool isSafeAddress(std::string_view url);

    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    // Empty when the name is not configured.
    const std::string& address(std::string_view name) const;
    // True when url is exactly one of the configured addresses.
    bool lists(std::string_view url) const;
    const SdkSettings& sdks() const { return sdks_; }

private:
    std::string applicationIdentifier_;
    std::map<std::string, std::string, std::less<>> urls_;
    SdkSettings sdks_;
};

// A config and the first problem found loading it ("<file>: <json path>: <rule>"), empty when sound.
struct AppConfig::Loaded {
    AppConfig config;
    std::string error;
};

}  // namespace engine
