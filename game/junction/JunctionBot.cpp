#include "game/junction/JunctionBot.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TriggerEvent_Junction.h"
#include "game/junction/TriggerEventwork.h"
#include "game/junction/TurnTrigger_AITrain.h"
#include "game/level/BotRegistry.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"
#include "game/rail/TrainMatchColor.h"
#include "game/shell/SceneNames.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

// Where a hint is tapped away: the middle of the screen.
constexpr Vec2 tapAnywhere{640, 360};
// A switch is set for a train this many seconds ahead at most, a signal turned red this many.
constexpr float switchAhead = 14;
constexpr float holdAhead = 10;
// A train whose leading cart is this far from where its rails say has not been placed yet.
constexpr float notPlaced = 2;
// The drag of a running computer train's carts.
constexpr float runningDrag = 0.3f;

// The level's layout once it has been set up, else null.
GameObject* layoutOf(const TrainMainManager& level) {
    GameObject* layout =
        level.LevelsParent ? level.LevelsParent->child(std::size_t(level.CurrentLevel)) : nullptr;
    return layout && layout->activeSelf() ? layout : nullptr;
}

bool shown(const engine::Ref<engine::Image>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

const BotRegistration registration{{"JunctionBot",
                                    BotStage::Mode,
                                    {scenes::Junction},
                                    [](engine::World& world) { JunctionBot::install(world); },
                                    [](const engine::World& world) {
                                        const auto* bot = world.service<JunctionBot>();
                                        return bot ? bot->exitCode() : std::nullopt;
                                    }}};

}  // namespace

JunctionBot& JunctionBot::install(engine::World& world) {
    if (JunctionBot* existing = world.service<JunctionBot>()) return *existing;
    JunctionBot& bot = world.own(std::make_unique<JunctionBot>(world));
    world.addSystem(bot);
    engine::Input::install(world).addSource(bot);
    return bot;
}

JunctionBot::JunctionBot(engine::World& world) : world_(world) {}

void JunctionBot::feed(engine::Input& input, std::int64_t frame) {
    frame_ = frame;
    if (exitCode_ && !finished_) {
        endWhenScriptDone();
    } else if (TrainMainManager* level = TrainMainManager::instance;
               level && !finished_ && layoutOf(*level)) {
        if (level != level_.get()) meet(*level);
        if (!recordOutcome(*level) && !finger_.busy() && !dismissHint() && frame % planEvery == 0) {
            readTrains(*level);
            planner_.plan(map_, trains_);
            act(input);
        }
    }
    finger_.feed(input);
}

void JunctionBot::meet(TrainMainManager& level) {
    level_ = &level;
    startTime_ = world_.time().time;
    map_.clear();
    hints_.clear();
    signalKeys_.clear();
    trains_.reserve(level.AllTrains.size() + 16);
    GameObject* layout = layoutOf(level);
    if (!layout) return;
    map_.read(*layout);
    if (!map_.pieces().empty()) planner_.setDrive(map_.pieces().front().track->acceleration, runningDrag);
    for (const auto& signal : map_.signals()) {
        const auto* key =
            signal.control ? signal.control->gameObject().getComponent<engine::KeyShortcut>() : nullptr;
        signalKeys_.push_back(key ? key->key : engine::Key::None);
    }
    const auto hintsOf = [&](const std::vector<engine::ClickAction>& actions) {
        for (const auto& action : actions)
            if (auto* hint = dynamic_cast<GameObject*>(action.target.get())) hints_.emplace_back(hint);
    };
    for (auto* t : layout->getComponentsInChildren<TriggerEvent_Junction>(true)) hintsOf(t->TriggerWork);
    for (auto* t : layout->getComponentsInChildren<TriggerEventwork>(true)) hintsOf(t->TriggerWork);
}

bool JunctionBot::recordOutcome(TrainMainManager& level) {
    const bool won = level.completed() && (shown(level.LevelCompletedPanel) ||
                                           (level.RateUsPanel && level.RateUsPanel->activeInHierarchy()));
    const bool lost = level.failed() && shown(level.LevelFailedPanel);
    if (!won && !lost) return false;
    exitCode_ = won ? 0 : 1;
    char line[160];
    std::snprintf(line, sizeof line, "JunctionBot: level %d %s, trains %d/%d, game time %.1f s, frame %lld",
                  level.CurrentLevel, won ? "completed" : "failed", level.TrainPass,
                  level.TotalTrainsPassInLevel, world_.time().time - startTime_,
                  static_cast<long long>(frame_));
    world_.log().info(line);
    return true;
}

void JunctionBot::endWhenScriptDone() {
    const auto* script = world_.service<engine::ScriptPlayer>();
    if (script && !script->finished()) return;
    finished_ = true;
    if (auto* platform = world_.service<engine::Platform>()) platform->quit();
}

bool JunctionBot::dismissHint() {
    for (const auto& hint : hints_)
        if (hint && hint->activeInHierarchy()) {
            finger_.tap(tapAnywhere);
            return true;
        }
    return false;
}

void JunctionBot::readTrains(const TrainMainManager& level) {
    trains_.clear();
    for (const auto& engine : level.AiTrains) {
        const AITrainController* train = engine ? engine->aiTraincontroller.get() : nullptr;
        if (!train || train->AllCarts.empty()) continue;
        const TrackCart* lead = train->AllCarts.front().get();
        const TrackCart* tail = train->AllCarts.back().get();
        if (!lead || !tail) continue;
        JunctionPlanner::Train t;
        t.lead = {map_.indexOf(lead->CurrentTrack.get()), lead->Distance};
        t.tail = {map_.indexOf(tail->CurrentTrack.get()), tail->Distance};
        if (t.lead.piece < 0 || t.tail.piece < 0) continue;
        const engine::Vec3 at = lead->transform().position();
        if (glm::length(map_.pointAt(t.lead.piece, t.lead.distance) - Vec2(at.x, at.z)) > notPlaced) continue;
        t.speed = lead->Speed;
        t.running = train->Active;
        t.carts = int(train->AllCarts.size());
        if (train->AllCarts.size() > 1 && train->AllCarts[1])
            t.coupling = train->AllCarts[1]->couplingDistance;
        if (level.isColorMode && train->TColor) t.colour = train->TColor->TrainColor;
        trains_.push_back(t);
    }
}

void JunctionBot::act(engine::Input& input) {
    // The most urgent change the plan asks for.
    float soonest = switchAhead;
    const GameObject* tap = nullptr;
    std::optional<engine::Key> key;
    const auto& switches = map_.switches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const auto& request = planner_.switchRequests()[i];
        const TurnTrigger_AITrain* control = switches[i].control.get();
        if (!control || control->LockTrack || request.want == JunctionPlanner::Want::Nothing) continue;
        const bool left = request.want == JunctionPlanner::Want::Left;
        if (left == control->leftSet() || request.due >= soonest) continue;
        soonest = request.due;
        tap = &control->gameObject();
    }
    const auto& signals = map_.signals();
    for (std::size_t i = 0; i < signals.size(); ++i) {
        const auto& request = planner_.signalRequests()[i];
        const Signal_Train* control = signals[i].control.get();
        if (!control || request.want == JunctionPlanner::Want::Nothing) continue;
        const bool red = request.want == JunctionPlanner::Want::Red;
        if (red == control->SignalOn) continue;
        // Holding waits until it matters; letting a train go never does.
        const float due = red ? request.due : 0;
        if ((red && due >= holdAhead) || due >= soonest) continue;
        soonest = due;
        tap = nullptr;
        key = signalKeys_[i] != engine::Key::None ? std::optional(signalKeys_[i]) : std::nullopt;
        if (!key) tap = &control->gameObject();
    }
    if (key) {
        // A press and its release in one frame reach the game over two.
        input.pressKey(*key);
        input.releaseKey(*key);
        return;
    }
    if (!tap) return;
    if (const auto* locator = world_.service<engine::ScreenLocator>())
        if (const auto point = locator->screenPointOf(*tap)) finger_.tap(*point);
}

}  // namespace game
