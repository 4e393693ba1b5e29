/*
 * Turns the SDK part of the configuration into typed settings, checking each value before storing
 * it and stopping at the first problem. read() chooses a section by its key. Flat sections go
 * straight to readEntries(), which matches JSON keys against a table of pointers into the
 * settings, while advertising first has its adapter list taken out and read apart. Each reader
 * returns an empty string on success or a message that starts with the JSON path. Values are
 * stored as they are read, so a failed read leaves the ones accepted before it in place.
 */
#include "engine/platform/SdkSettings.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <variant>

namespace engine {

namespace {

// A setting that app.json may give, and where it goes.
struct Entry {
    const char* key;
    // The pointer's type picks the rule a value is checked by, so a new setting of one of these
    // types needs just a row in its table.
    std::variant<bool*, double*, long long*, std::string*> target;
};

// Times and amounts are never negative; strings may be anything but another type.
std::string readEntries(const Json& in, const std::string& path, std::initializer_list<Entry> entries) {
    if (!in.is_object()) return path + ": must be an object";
    for (const auto& [key, value] : in.items()) {
        const Entry* entry = nullptr;
        for (const Entry& e : entries)
            if (key == e.key) entry = &e;
        const std::string at = path + "." + key;
        // Unknown keys are refused so that a misspelt setting is reported instead of quietly
        // leaving its default in force.
        if (!entry) return at + ": is not a setting of this SDK";
        const std::string problem = std::visit(
            [&, &setting = value](auto* target) -> std::string {
                using T = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<T, bool>) {
                    if (!setting.is_boolean()) return at + ": must be true or false";
                    *target = setting.template get<bool>();
                } else if constexpr (std::is_same_v<T, std::string>) {
                    if (!setting.is_string()) return at + ": must be a string";
                    *target = setting.template get<std::string>();
                } else {
                    const bool whole = std::is_same_v<T, long long>;
                    // The type test must come first, because get<double>() throws on a string, for
                    // one. A double setting takes 2 as well as 2.5; a long long setting refuses
                    // 2.0, which the parser holds as a floating-point number.
                    if (!(whole ? setting.is_number_integer() : setting.is_number()) ||
                        setting.template get<double>() < 0)
                        return at + (whole ? ": must be a whole number of 0 or more"
                                           : ": must be a number of 0 or more");
                    *target = setting.template get<T>();
                }
                return {};
            },
            entry->target);
        if (!problem.empty()) return problem;
    }
    return {};
}

std::string readAdapters(const Json& in, const std::string& path, std::vector<AdapterSetting>& out) {
    if (!in.is_array()) return path + ": must be a list of adapters";
    // A given list replaces the old one whole, so an empty list leaves no adapters.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        AdapterSetting adapter;
        // Indices count from 0: a bad flag in the second adapter is reported under "[1].ready".
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (auto problem = readEntries(in[i], at,
                                       {{"className", &adapter.className},
                                        {"description", &adapter.description},
                                        {"ready", &adapter.ready}});
            !problem.empty())
            return problem;
        // Checked after the entry is read, which catches a missing name as well as an empty one;
        // the other two keys may be left out.
        if (adapter.className.empty()) return at + ".className: must name the adapter";
        out.push_back(std::move(adapter));
    }
    return {};
}

std::string readAdvertising(const Json& in, const std::string& path, AdvertisingSettings& ads) {
    // Works on a copy because readEntries() handles flat values alone and would refuse "adapters"
    // as an unknown key. A value that is not an object passes through unchanged, and readEntries()
    // reports it.
    Json rest = in;
    if (in.is_object() && in.contains("adapters")) {
        if (auto problem = readAdapters(in["adapters"], path + ".adapters", ads.adapters); !problem.empty())
            return problem;
        rest.erase("adapters");
    }
    if (auto problem = readEntries(rest, path,
                                   {{"initLatency", &ads.initLatency},
                                    {"loadLatency", &ads.loadLatency},
                                    {"loadResult", &ads.loadResult},
                                    {"videoLength", &ads.videoLength},
                                    {"watchToEnd", &ads.watchToEnd},
                                    {"closeEarlyAfter", &ads.closeEarlyAfter},
                                    {"clicked", &ads.clicked},
                                    {"failToShow", &ads.failToShow},
                                    {"rewardAmount", &ads.rewardAmount},
                                    {"rewardType", &ads.rewardType},
                                    {"paidMicros", &ads.paidMicros},
                                    {"paidCurrency", &ads.paidCurrency}});
        !problem.empty())
        return problem;
    // The table accepts any string, so the permitted words are checked here. When the key is
    // absent this tests the value already held, and the default "video" passes.
    if (ads.loadResult != "video" && ads.loadResult != "noFill" && ads.loadResult != "empty")
        return path + ".loadResult: must be \"video\", \"noFill\" or \"empty\"";
    return {};
}

}  // namespace

// Sections may be left out and then keep their values. With the path "sdks", a string given for
// paidMicros yields "sdks.advertising.paidMicros: must be a whole number of 0 or more".
std::string SdkSettings::read(const Json& sdks, const std::string& path) {
    if (!sdks.is_object()) return path + ": must be an object";
    for (const auto& [key, value] : sdks.items()) {
        const std::string at = path + "." + key;
        std::string problem;
        if (key == "advertising") {
            problem = readAdvertising(value, at, advertising);
        } else if (key == "consent") {
            problem = readEntries(value, at,
                                  {{"required", &consent.required},
                                   {"deviceId", &consent.deviceId},
                                   {"latency", &consent.latency},
                                   {"answerAfter", &consent.answerAfter},
                                   {"agree", &consent.agree},
                                   {"updateFails", &consent.updateFails},
                                   {"loadFails", &consent.loadFails},
                                   {"showFails", &consent.showFails}});
        } else if (key == "analytics") {
            problem = readEntries(
                value, at, {{"available", &analytics.available}, {"checkLatency", &analytics.checkLatency}});
        } else {
            problem = at + ": is not an SDK (advertising, consent, analytics)";
        }
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace engine
