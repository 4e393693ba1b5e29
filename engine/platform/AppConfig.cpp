/*
 * Turns JSON text into an AppConfig, or into an empty one with the first problem found. load()
 * reads the whole file and hands it to parse(), which checks the identifier, then the addresses,
 * then the optional SDK settings, and returns at the first failure. The store page check needs
 * both earlier parts, so it must follow them. Afterwards address() and lists() answer from the map
 * parse() filled.
 */
#include "engine/platform/AppConfig.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/JsonReader.h"

namespace engine {

namespace {

constexpr std::array kRequiredUrls = {AppConfig::PrivacyPolicy, AppConfig::RateUs, AppConfig::MoreGames,
                                      AppConfig::StorePage};

// Returns a fresh AppConfig, not the half-read one, so a bad file leaves no address configured. An
// empty `where` drops the middle part, giving "config/app.json: cannot be read".
AppConfig::Loaded failed(const std::string& fileLabel, const std::string& where, const std::string& rule) {
    return {AppConfig{}, fileLabel + ": " + (where.empty() ? "" : where + ": ") + rule};
}

}  // namespace

AppConfig::Loaded AppConfig::load(const std::filesystem::path& file, const std::string& fileLabel) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return failed(fileLabel, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), fileLabel);
}

AppConfig::Loaded AppConfig::parse(std::string_view text, const std::string& fileLabel) {
    Json doc;
    if (const auto problem = parseJson(text, doc))
        return failed(fileLabel, problem->path, problem->path.empty() ? "is not valid JSON" : problem->rule);
    if (!doc.is_object()) return failed(fileLabel, "$", "must be an object");

    Loaded out;
    // is_string() has to be tested before get<std::string>(), which throws on another JSON type.
    const auto id = doc.find("applicationIdentifier");
    if (id == doc.end() || !id->is_string() || id->get<std::string>().empty())
        return failed(fileLabel, "$.applicationIdentifier", "must be a non-empty string");
    out.config.applicationIdentifier_ = id->get<std::string>();

    const auto urls = doc.find("urls");
    if (urls == doc.end() || !urls->is_object()) return failed(fileLabel, "$.urls", "must be an object");
    // Extra names are checked as strictly as the required ones, because lists() accepts an address
    // under any name.
    for (const auto& [name, value] : urls->items()) {
        if (!value.is_string() || !isSafeAddress(value.get<std::string>()))
            return failed(fileLabel, "$.urls." + name, "must be an https address");
        out.config.urls_[name] = value.get<std::string>();
    }
    for (std::string_view name : kRequiredUrls)
        if (!out.config.urls_.contains(name))
            return failed(fileLabel, "$.urls." + std::string(name), "is missing");
    // The share text sends players to this page, so it must be the page of this very app.
    const std::string idParameter = "id=" + out.config.applicationIdentifier_;
    // The identifier must end the address: for a.b it has to finish with "id=a.b", so "id=a.bc"
    // fails, and so does a further parameter after it.
    if (!out.config.address(StorePage).ends_with(idParameter))
        return failed(fileLabel, "$.urls.storePage",
                      "must be the store page of applicationIdentifier (" + idParameter + ")");
    if (const auto sdks = doc.find("sdks"); sdks != doc.end())
        if (const std::string problem = out.config.sdks_.read(*sdks, "$.sdks"); !problem.empty())
            return {AppConfig{}, fileLabel + ": " + problem};
    return out;
}

bool AppConfig::isSafeAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (!url.starts_with(scheme)) return false;
    const std::string_view rest = url.substr(scheme.size());
    // Without a path, query or fragment this is npos, and substr() then takes all the rest as the
    // host.
    const auto hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    // Text before an '@' is user information, not the host, so such an address could look like one
    // site and lead to another.
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    // Any non-ASCII byte is refused too, such as 0xC3 in UTF-8, so those characters must be
    // percent-encoded in the file.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch >= 0x7f || ch == '"' || ch == '\'' || ch == '`' || ch == '\\' || ch == '<' ||
            ch == '>')
            return false;
    return true;
}

const std::string& AppConfig::address(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const std::string none;
    const auto it = urls_.find(name);
    return it == urls_.end() ? none : it->second;
}

// Compares whole strings without normalising: a trailing slash or a different letter case makes
// another address.
bool AppConfig::lists(std::string_view url) const {
    for (const auto& [name, value] : urls_)
        if (value == url) return true;
    return false;
}

}  // namespace engine
