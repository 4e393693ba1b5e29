/*
 * Builds a world's platform services and carries SDK answers to the main thread. Construction
 * reads the config once and derives the SDK settings from it. Each frame beginFrame() moves the
 * three SDK workers to the current real time, then drains the dispatcher that advertising and
 * consent were given. Requests to open an address, by name or by text, all end in openUrl(), which
 * checks them before the shell sees them.
 */
#include "engine/platform/Platform.h"

#include "engine/core/World.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/platform/SystemMemory.h"

namespace engine {

namespace {

constexpr const char* kConfigFile = "config/app.json";

AppConfig::Loaded loadConfig(const PlatformOptions& options, Log& log) {
    auto loaded = AppConfig::load(options.content / kConfigFile, kConfigFile);
    if (!loaded.error.empty()) log.error(loaded.error);
    return loaded;
}

// Changes a copy, so config_.sdks() keeps the file's values. The constructor calls this once per
// SDK, so options.sdks runs three times and should make the same changes each time.
SdkSettings sdkSettings(const AppConfig& config, const PlatformOptions& options) {
    SdkSettings settings = config.sdks();
    if (options.sdks) options.sdks(settings);
    return settings;
}

// An empty directory must stay empty: joined with "consent" it would become a relative path in the
// working directory.
std::filesystem::path inData(const PlatformOptions& options, const char* file) {
    return options.dataDirectory.empty() ? options.dataDirectory : options.dataDirectory / file;
}

// A refused address is outside text: keep it to one readable log line.
std::string printable(std::string_view text) {
    // Counted in bytes: a text of 250 gives 200 and the three dots.
    constexpr std::size_t kLongest = 200;
    std::string out;
    for (unsigned char ch : text.substr(0, kLongest))
        out += (ch < 0x20 || ch == 0x7f) ? '?' : static_cast<char>(ch);
    if (text.size() > kLongest) out += "...";
    return out;
}

}  // namespace

Platform& Platform::install(World& world, PlatformOptions options) {
    // On a second call the new options are dropped and the first platform stays as it was.
    if (Platform* existing = world.service<Platform>()) return *existing;
    Platform& platform = world.own(std::make_unique<Platform>(world, std::move(options)));
    world.setService<Screen>(&platform.screen_);
    world.addSystem(platform, SystemOrder::Platform);
    return platform;
}

// Loads the config before any member is built, so config_ and configError_ come from the same
// read. `options` is passed on by reference, which lets the private constructor move the shell out
// of it.
Platform::Platform(World& world, PlatformOptions options)
    : Platform(world, options, loadConfig(options, world.log())) {}

// Members are built in the order the header declares them, and the SDKs depend on it: config_ must
// be filled before sdkSettings() reads it, and dispatcher_ must exist before it is handed over.
// The lambda reads reachability_ at each call, so a later setReachability() reaches advertising
// too. It captures `this`, so the Platform must not move.
Platform::Platform(World& world, PlatformOptions& options, AppConfig::Loaded loaded)
    : world_(world),
      config_(std::move(loaded.config)),
      configError_(std::move(loaded.error)),
      shell_(options.shell ? std::move(options.shell) : std::make_unique<HeadlessShell>(world.log())),
      reachability_(options.offline ? NetworkReachability::NotReachable
                                    : NetworkReachability::ReachableViaLocalAreaNetwork),
      systemMemoryMB_(options.systemMemoryMB.value_or(physicalMemoryMegabytes())),
      screen_(options.screen),
      advertising_(sdkSettings(config_, options).advertising, dispatcher_,
                   [this] { return reachability_ != NetworkReachability::NotReachable; }),
      consent_(sdkSettings(config_, options).consent, dispatcher_, inData(options, "consent")),
      analytics_(sdkSettings(config_, options).analytics, world.log(), world.time(),
                 inData(options, "analytics.jsonl")) {}

void Platform::quit() {
    // Repeated requests in one run leave a single log line.
    if (quitRequested_) return;
    quitRequested_ = true;
    world_.log().info("Application quit");
}

bool Platform::openUrl(std::string_view url) {
    // Never hand the system an address that did not come from our own config: outside text
    // must not reach a shell or browser.
    if (!AppConfig::isSafeAddress(url) || !config_.lists(url)) {
        world_.log().warning("Open address refused (not an address of config/app.json): " + printable(url));
        return false;
    }
    shell_->openBrowser(std::string(url));
    return true;
}

bool Platform::openNamed(std::string_view name) {
    const std::string& url = config_.address(name);
    // Caught here so that the log names the missing entry; openUrl() would only report an empty
    // address.
    if (url.empty()) {
        world_.log().warning("Open address refused: config/app.json has no urls." + std::string(name));
        return false;
    }
    return openUrl(url);
}

void Platform::share(std::string_view subject, std::string_view text) {
    shell_->share(std::string(subject), std::string(text));
}

void Platform::beginFrame() {
    // Read once, so all three workers move to the same instant. Draining comes last, so calls
    // posted by then run in this frame instead of the next.
    const double now = world_.time().realtimeSinceStartup;
    // One after another, always in this order: what they post reaches the main thread in the same
    // order every run.
    advertising_.worker().advanceTo(now);
    consent_.worker().advanceTo(now);
    analytics_.worker().advanceTo(now);
    dispatcher_.drain(world_.log());
}

void Platform::setPlayerAnswersSdks(bool player) {
    advertising_.setPlayerAnswers(player);
    consent_.setPlayerAnswers(player);
}

// Switches all three together, since one worker left running freely would break the fixed posting
// order beginFrame() keeps.
void Platform::setSdksLockStep(bool lockStep) {
    advertising_.worker().setLockStep(lockStep);
    consent_.worker().setLockStep(lockStep);
    analytics_.worker().setLockStep(lockStep);
}

}  // namespace engine
