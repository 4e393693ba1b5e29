#pragma once
// How the SDK stand-ins behave: the "sdks" part of config/app.json, which command-line flags may
// override for one run. Times are seconds on the SDK clock (the game's real time).

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

struct AdapterSetting {
    std::string className;
    std::string description;
    // A ready adapter still needs the internet when it initialises.
    bool ready = true;
};

struct AdvertisingSettings {
    std::vector<AdapterSetting> adapters;
    double initLatency = 0.5;
    double loadLatency = 1.0;
    // What a load finds: a video ("video"), no video with an error ("noFill"), or neither ("empty").
    std::string loadResult = "video";
    // Seconds of a rewarded video and what a run without a player does with it: watch it to the
    // end, or close it after closeEarlyAfter seconds without the reward.
    double videoLength = 5;
    bool watchToEnd = true;
    double closeEarlyAfter = 2;
    // The player taps the video once, a second after it opens.
    bool clicked = false;
    // The video fails to open instead of showing.
    bool failToShow = false;
    double rewardAmount = 1;
    std::string rewardType = "Reward";
    long long paidMicros = 1500;
    std::string paidCurrency = "USD";
};

struct ConsentSettings {
    // The player's region asks for advertising consent.
    bool required = false;
    // This device's identifier, for request parameters that treat test devices as in the EEA.
    std::string deviceId;
    double latency = 0.3;
    // A run without a player answers the form after this long, agreeing or not.
    double answerAfter = 1.5;
    bool agree = true;
    bool updateFails = false;
    bool loadFails = false;
    bool showFails = false;
};

struct AnalyticsSettings {
    bool available = true;
    double checkLatency = 0.4;
};

struct SdkSettings {
    AdvertisingSettings advertising;
    ConsentSettings consent;
    AnalyticsSettings analytics;

    // Reads the "sdks" object of app.json over the defaults: every key is optional, a key of the
    // wrong type or an unknown key is an error "<json path>: <rule>" (empty when all is well).
    std::string read(const Json& sdks, const std::string& path);
};

}  // namespace engine
