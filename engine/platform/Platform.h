#pragma once
// The application and the device as the game sees them: quit, opening the app's own web pages,
// sharing, internet reachability, memory size, the screen, the main-thread dispatcher, and the
// stand-ins of the advertising, consent and analytics SDKs.
// Installed once per world: Platform::install(world, options); then world.service<Platform>().

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SimulatedAdvertising.h"
#include "engine/platform/SimulatedAnalytics.h"
#include "engine/platform/SimulatedConsent.h"
#include "engine/platform/SystemShell.h"

namespace engine {

class World;

struct PlatformOptions {
    // Holds config/app.json.
    std::filesystem::path content = std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content";
    // --offline: the device reports no internet connection.
    bool offline = false;
    // Fixed memory size in MB (tests, flags); unset reads the machine's.
    std::optional<int> systemMemoryMB{};
    Screen screen{};
    // Browser and clipboard; unset logs the requests (headless).
    std::unique_ptr<SystemShell> shell{};
    // Where the SDKs keep what they keep on a device: analytics.jsonl and the consent answer.
    // Empty keeps nothing (events are only logged).
    std::filesystem::path dataDirectory{};
    // Flags over the "sdks" settings of app.json.
    std::function<void(SdkSettings&)> sdks{};
};

class Platform : public System {
public:
    // Installs the platform as the world's service, with its Screen as a service too (or returns
    // the one installed). A missing or bad app.json is logged as an error and kept in configError();
    // the platform still works and then opens no address at all.
    static Platform& install(World& world, PlatformOptions options = {});
    Platform(World& world, PlatformOptions options);

    // ---- Application ----
    // The runner ends the run after the frame in which quit was asked for.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    const std::string& applicationIdentifier() const { return config_.applicationIdentifier(); }
    const std::string& configError() const { return configError_; }

    // ---- Addresses ----
    // Opens url only if it is one of the https addresses of app.json; anything else is refused
    // with a log line and never reaches the system. True when opened.
    bool openUrl(std::string_view url);
    bool openPrivacyPolicy() { return openNamed(AppConfig::PrivacyPolicy); }
    bool openRatePage() { return openNamed(AppConfig::RateUs); }
    bool openMoreGames() { return openNamed(AppConfig::MoreGames); }
    // The store's page of this app, e.g. for share texts.
    const std::string& storePageAddress() const { return config_.address(AppConfig::StorePage); }
    // A configured address by its app.json name; empty when not configured.
    const std::string& address(std::string_view name) const { return config_.address(name); }

    // Plain text with a subject, handed to the system's share request.
    void share(std::string_view subject, std::string_view text);

    // ---- Device ----
    NetworkReachability reachability() const { return reachability_; }
    void setReachability(NetworkReachability reachability) { reachability_ = reachability; }
    // Physical memory in MB.
    int systemMemorySize() const { return systemMemoryMB_; }
    void setSystemMemorySize(int megabytes) { systemMemoryMB_ = megabytes; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // ---- Threads ----
    // Calls posted from any thread run on the main thread at the start of the next frame.
    MainThreadDispatcher& mainThread() { return dispatcher_; }
    // Moves the SDKs' clock to this frame's real time (their due answers run on their threads),
    // then drains the dispatcher.
    void beginFrame() override;

    // ---- SDK stand-ins ----
    SimulatedAdvertising& advertising() { return advertising_; }
    SimulatedConsent& consent() { return consent_; }
    SimulatedAnalytics& analytics() { return analytics_; }
    // What the player sees of them; null takes it away (a run without the game's screens).
    void setVideoScreen(VideoScreen* screen) { advertising_.setScreen(screen); }
    void setConsentScreen(ConsentScreen* screen) { consent_.setScreen(screen); }
    // The window: the player closes videos and answers the consent form; otherwise the SDKs
    // answer as their settings say.
    void setPlayerAnswersSdks(bool player);
    // Stress tests let the SDK threads run freely against the frame instead of in lock step.
    void setSdksLockStep(bool lockStep);

private:
    Platform(World& world, PlatformOptions& options, AppConfig::Loaded loaded);
    bool openNamed(std::string_view name);

    World& world_;
    AppConfig config_;
    std::string configError_;
    std::unique_ptr<SystemShell> shell_;
    bool quitRequested_ = false;
    NetworkReachability reachability_;
    int systemMemoryMB_;
    Screen screen_;
    MainThreadDispatcher dispatcher_;
    // After the dispatcher, so their threads stop before it goes.
    SimulatedAdvertising advertising_;
    SimulatedConsent consent_;
    SimulatedAnalytics analytics_;
};

}  // namespace engine
