#pragma once
// The career bot behind --autoplay: plays the running "GamePlay" level to its end as a player
// would, with one finger through the player's input paths only (taps on buttons and overlays,
// holds on the brake and horn, drags of the accelerator and turn sliders), so a recording of its
// run replays to the same end without it. It reads only what a player sees (the level
// controller's labels and flags, the panels and help overlays on screen, signal lights, speed
// signs and horn-zone boards ahead of the train).
//
// It keeps below the speed limit, sounds the horn through horn zones, stops at red signals, turns
// the switch the way the indicator shows, works the doors (on an oil run it closes the valves
// only once the gauge reads full), taps help overlays away, respawns after a crash and declines
// the fuel offer's video (the reserve keeps it going without waiting on a video). When the level ends it
// logs one outcome line, with the frame it saw the end in:
//   "CareerBot: level 1 completed, XP 220, game time 171.4 s, frame 9321"
// and then asks the run to end (once an input script being played has finished, so a script can
// still press the success panel's buttons). Everything it does follows from the game state, so a
// run replays exactly under the same seed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/input/InputSource.h"
#include "game/shell/BotFinger.h"

namespace engine {
class GameObject;
class Input;
class Slider;
class World;
}  // namespace engine

namespace game {

class GameManager;
class OilReFillAd;
class HelpObject;
class HornZoneMainTrigger;
class Signal;
class SpeedZone;
class TrackCart;

class CareerBot final : public engine::System, public engine::InputSource {
public:
    // Installs the bot as the world's service, system and input source (or returns the one installed).
    static CareerBot& install(engine::World& world);
    // Lives as long as the world, which owns it and the Input it feeds.
    explicit CareerBot(engine::World& world);

    // Set once the level has ended: 0 completed, 1 failed.
    std::optional<int> exitCode() const { return exitCode_; }
    // The outcome is known and nothing is left for a script to do: the run may end.
    bool finished() const { return finished_; }

    void feed(engine::Input& input, std::int64_t frame) override;

    // Where the overlays are tapped away: a spot the driving controls leave free.
    static constexpr engine::Vec2 tapAnywhere{420, 470};

private:
    struct Ahead {
        float distance = 0;  // along the train's heading
        float aside = 0;     // across it
    };

    // Meets the level now running, if it is new to the bot.
    void meetRunningLevel();
    void meet(GameManager& level);
    void survey(const engine::GameObject& object);
    void decide(GameManager& level);
    bool recordOutcome(GameManager& level);
    void endWhenScriptDone();
    bool dismissOverlays();
    bool workButtons(GameManager& level);
    static engine::GameObject* buttonFor(const engine::GameObject& panel, std::string_view operation);
    void drive(GameManager& level);
    bool hornZoneHere(const engine::Vec3& at) const;
    void turnForIndicator(GameManager& level);
    float redSignalAhead(const TrackCart& cart) const;
    int limitAhead(const GameManager& level, const TrackCart& cart) const;
    void setThrottle(GameManager& level, const TrackCart& cart, int targetSpeed);
    void dragAccelerator(GameManager& level, float value);
    static std::optional<engine::Vec2> sliderPoint(engine::Slider& slider, float value, float inset);
    void holdBrake(bool hold);
    void holdHorn(bool hold);
    enum class Held { Nothing, Brake, Horn };
    void holdControl(Held control, const engine::GameObject* button, bool hold);
    // Lifts the finger from a held control.
    void letGo();
    void tapObject(const engine::GameObject* object);
    std::optional<engine::Vec2> screenPoint(const engine::GameObject& object) const;
    static Ahead ahead(const TrackCart& cart, const engine::Vec3& point);

    engine::World& world_;
    // The level being played; a new one (after a reload) is met afresh.
    engine::Ref<GameManager> level_;
    BotFinger finger_;
    // What the finger holds down, if anything.
    Held held_ = Held::Nothing;
    std::vector<engine::Ref<HelpObject>> overlays_;
    std::vector<engine::Ref<Signal>> signals_;
    std::vector<engine::Ref<SpeedZone>> speedZones_;
    std::vector<engine::Ref<HornZoneMainTrigger>> hornZones_;
    std::vector<engine::Ref<OilReFillAd>> fuelOffers_;
    engine::Ref<engine::GameObject> brakeButton_, hornButton_, turnSlider_;
    // The indicator the switch was last turned for.
    engine::Ref<engine::GameObject> turnedFor_;
    double startTime_ = 0;
    std::int64_t frame_ = 0;
    std::optional<int> exitCode_;
    bool finished_ = false;
};

}  // namespace game
