#include "engine/platform/Platform.h"

#include "engine/core/World.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/platform/SystemMemory.h"

namespace engine {

namespace {

constexpr const char* kConfigFile = "config/app.json";

// A refused address is outside text: keep it to one readable log line.
std::string printable(std::string_view text) {
    constexpr std::size_t kLongest = 200;
    std::string out;
    for (unsigned char ch : text.substr(0, kLongest))
        out += (ch < 0x20 || ch == 0x7f) ? '?' : static_cast<char>(ch);
    if (text.size() > kLongest) out += "...";
    return out;
}

}  // namespace

Platform& Platform::install(World& world, PlatformOptions options) {
    if (Platform* existing = world.service<Platform>()) return *existing;
    Platform& platform = world.own(std::make_unique<Platform>(world, std::move(options)));
    world.setService<Screen>(&platform.screen_);
    world.addSystem(platform, SystemOrder::Platform);
    return platform;
}

Platform::Platform(World& world, PlatformOptions options)
    : world_(world),
      shell_(options.shell ? std::move(options.shell) : std::make_unique<HeadlessShell>(world.log())),
      reachability_(options.offline ? NetworkReachability::NotReachable
                                    : NetworkReachability::ReachableViaLocalAreaNetwork),
      systemMemoryMB_(options.systemMemoryMB.value_or(physicalMemoryMegabytes())),
      screen_(options.screen) {
    auto loaded = AppConfig::load(options.content / kConfigFile, kConfigFile);
    config_ = std::move(loaded.config);
    configError_ = std::move(loaded.error);
    if (!configError_.empty()) world_.log().error(configError_);
}

void Platform::quit() {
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
    dispatcher_.drain(world_.log());
}

}  // namespace engine
