#pragma once
// The shell's part of --autoplay: plays the start-up screens and the main menu as a new player
// would, with one finger through the player's input paths only (taps on the buttons on screen), so
// a recording of its run replays without it. It agrees to the privacy notice, accepts the profile,
// presses play, selects the train shown, chooses the career, picks the first level it can and
// presses play again; once another scene runs (the level) it leaves the finger alone for the
// career bot.
//
// It taps the button of the furthest step on screen whose step before is done or not on screen
// (so the level is picked before play on one panel), once: a step is tapped again only after
// retryFrames without a later one, for a tap that landed while a screen was still fading in. Everything
// follows from what is on screen, so a run replays exactly under one seed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputSource.h"
#include "game/shell/BotFinger.h"

namespace engine {
class Button;
class Input;
class World;
}  // namespace engine

namespace game {

class ShellBot final : public engine::InputSource {
public:
    // Installs the bot as the world's service and input source (or returns the one installed).
    static ShellBot& install(engine::World& world);
    // Lives as long as the world, which owns it and the Input it feeds.
    explicit ShellBot(engine::World& world);

    void feed(engine::Input& input, std::int64_t frame) override;

    // The frames a tapped step waits before it is tapped again.
    static constexpr int retryFrames = 120;

private:
    // The buttons of the running scene, in the order a new player presses them.
    void meet(const std::string& scene);
    void tapNextStep(std::int64_t frame);
    engine::Button* onScreen(std::size_t step) const;

    engine::World& world_;
    std::string scene_;
    // Each step's buttons; the first of them shown and interactable is the one it taps.
    std::vector<std::vector<engine::Ref<engine::Button>>> steps_;
    // The step last tapped, -1 before any in this scene, and the frame it was tapped in.
    int tapped_ = -1;
    std::int64_t tappedAt_ = 0;
    BotFinger finger_;
};

}  // namespace game
