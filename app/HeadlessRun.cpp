#include "app/HeadlessRun.h"

#include <cstdio>
#include <string>

#include "app/Modules.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "game/shell/UnsavedNotice.h"

namespace app {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60;
// A headless run without --frames or --until ends after ten minutes of game frames.
constexpr long long kDefaultFrameLimit = 60LL * 60 * 10;

struct RunEnd {
    long long frames = 0;
    bool sawAwaitedLine = false;
};

// Headless, nobody sees the notice the screens show while progress is not being kept: the log
// says it instead, once, from the frame it first holds.
class UnsavedLine {
public:
    explicit UnsavedLine(engine::World& world)
        : world_(world), store_(world.service<engine::SettingsStore>()) {}
    void check() {
        if (said_ || !store_ || store_->unsavedCause() == engine::StoreFailure::None) return;
        world_.log().warning(game::unsavedNoticeText(store_->unsavedCause()));
        said_ = true;
    }

private:
    engine::World& world_;
    const engine::SettingsStore* store_;
    bool said_ = false;
};

// Frames until the limit, the awaited log line, or a quit request. The awaited line is looked for
// before the quit, so a line logged in the frame that ends the run still counts.
class HeadlessLoop final : public engine::FrameLoop {
public:
    HeadlessLoop(engine::World& world, const Options& options)
        : options_(options), limit_(options.frames.value_or(kDefaultFrameLimit)), unsaved_(world) {
        unsaved_.check();
    }
    bool sawAwaitedLine() const { return sawAwaitedLine_; }

private:
    bool poll() override { return frames_ < limit_; }
    float frameSeconds() override { return kHeadlessFrame; }
    bool frameDone(engine::World& world, long long frames) override {
        frames_ = frames;
        unsaved_.check();
        if (!options_.until.empty()) {
            const auto& lines = world.log().lines();
            for (; seenLines_ < lines.size() && !sawAwaitedLine_; ++seenLines_)
                sawAwaitedLine_ = lines[seenLines_].text == options_.until;
            if (sawAwaitedLine_) return false;
        }
        return !quitRequested(world);
    }

    const Options& options_;
    const long long limit_;
    UnsavedLine unsaved_;
    long long frames_ = 0;
    std::size_t seenLines_ = 0;
    bool sawAwaitedLine_ = false;
};

RunEnd stepFrames(engine::World& world, const Options& options) {
    HeadlessLoop loop(world, options);
    RunEnd end;
    end.frames = loop.run(world);
    end.sawAwaitedLine = loop.sawAwaitedLine();
    return end;
}

// The exit code of the run itself, printing why when it failed.
int judge(const engine::World& world, const Options& options, const RunEnd& end, const std::string& outcome) {
    if (!options.until.empty() && !end.sawAwaitedLine) {
        std::fprintf(stderr, "trackside: \"%s\" did not happen in the %lld frames of the run\n",
                     options.until.c_str(), end.frames);
        return 1;
    }
    if (outcome == "failed") return 1;
    // A bot that never reached an outcome has not shown the level can be won.
    if (options.autoplay && outcome.empty() && !end.sawAwaitedLine && !quitRequested(world)) {
        std::fprintf(stderr, "trackside: the bot reached no outcome within %lld frames\n", end.frames);
        return 1;
    }
    return 0;
}

}  // namespace

int runHeadless(engine::World& world, const Options& options) {
    const RunEnd end = stepFrames(world, options);
    // The game's lines go out before the runner's verdict, so the output reads in order.
    std::fflush(stdout);
    const std::string botResult = botOutcome(world);
    int code = judge(world, options, end, botResult);

    std::string outcome = botResult;
    if (outcome.empty()) outcome = end.sawAwaitedLine ? "logged \"" + options.until + "\"" : "no outcome";
    const auto* scenes = world.service<engine::SceneManager>();
    const std::string frames = std::to_string(end.frames) + (end.frames == 1 ? " frame" : " frames");
    std::string summary =
        "Run summary: scene " + (scenes ? scenes->activeScene() : "none") + ", " + frames + ", " + outcome;
    // What a window will show the player; headless, the exit status says it too.
    const auto* store = world.service<engine::SettingsStore>();
    if (store && !store->unsavedReason().empty()) {
        summary += "; progress not saved: " + store->unsavedReason();
        if (code == 0) code = 3;
    }
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    return code;
}

}  // namespace app
