/*
 * Plays the traffic level through simulated taps and turns the result into an exit code. The input
 * system calls feed, which meets a new level once, records its outcome when there is one, and
 * otherwise lowers the barriers while a train is coming and raises them when none is. Taps go
 * through finger_, so they reach the game as input. Once an outcome is recorded the tapping stops,
 * and the run quits when the end panel shows or the level is gone, and any script has finished.
 */
#include "game/traffic/TrafficBot.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "game/level/BotRegistry.h"
#include "game/shell/SceneNames.h"
#include "game/traffic/Movement.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/Traincontrol.h"

namespace game {

namespace {

// The road's edge past the barriers' arms, and how far past it a train's tail must be.
constexpr float armReach = 4.5f;
constexpr float pastTheRoad = 2.0f;

const BotRegistration registration{{"TrafficBot",
                                    BotStage::Mode,
                                    {scenes::Traffic},
                                    [](engine::World& world) { TrafficBot::install(world); },
                                    [](const engine::World& world) {
                                        // No value means there is no result yet, whether the bot
                                        // is not installed or the level is still going.
                                        const auto* bot = world.service<TrafficBot>();
                                        return bot ? bot->exitCode() : std::nullopt;
                                    }}};

}  // namespace

TrafficBot& TrafficBot::install(engine::World& world) {
    // A second call must not add another bot as an input source.
    if (TrafficBot* existing = world.service<TrafficBot>()) return *existing;
    TrafficBot& bot = world.own(std::make_unique<TrafficBot>(world));
    engine::Input::install(world).addSource(bot);
    return bot;
}

TrafficBot::TrafficBot(engine::World& world) : world_(world) {}

void TrafficBot::feed(engine::Input& input, std::int64_t frame) {
    frame_ = frame;
    if (exitCode_ && !finished_) {
        if (TrafficManager* level = TrafficManager::Instance; !level || level->endShown())
            endWhenScriptDone();
    } else if (TrafficManager* level = TrafficManager::Instance;
               level && level->TotVehicleNumber > 0 && !finished_) {
        // A level is met once it has been set up (its road placed), in its first frame.
        if (level != level_.get()) meet(*level);
        // The outcome is checked first so that a decided level gets no further tap, and a tap in
        // progress finishes before the next is chosen.
        if (!recordOutcome(*level) && !finger_.busy()) {
            const bool wantUp = !trainsComing();
            for (const auto& barrier : barriers_)
                if (barrier && barrier->isMouseUp != wantUp) {
                    // One tap at a time: the other barriers are compared again on later frames,
                    // and so is this one if its tap did not land.
                    tap(*barrier);
                    break;
                }
        }
    }
    finger_.feed(input);
}

// What a player sees of the level once it has been set up: its barriers and its trains.
void TrafficBot::meet(TrafficManager& level) {
    level_ = &level;
    startTime_ = world_.time().time;
    barriers_.clear();
    trains_.clear();
    const auto barriers = level.Road ? level.Road->getComponentsInChildren<Movement>(true)
                                     : world_.findObjectsOfType<Movement>(true);
    for (Movement* barrier : barriers) barriers_.emplace_back(barrier);
    roadWest_ = roadEast_ = 0;
    for (std::size_t i = 0; i < barriers_.size(); ++i) {
        const float x = barriers_[i]->transform().position().x;
        roadWest_ = i == 0 ? x : std::min(roadWest_, x);
        roadEast_ = i == 0 ? x : std::max(roadEast_, x);
    }
    // Barriers at x -3 and 5 give a road from -7.5 to 9.5.
    roadWest_ -= armReach;
    roadEast_ += armReach;
    for (const auto& control : level.AllTrains) {
        if (!control) continue;
        Train& train = trains_.emplace_back();
        train.control = control;
        for (engine::Collider* part : control->gameObject().getComponentsInChildren<engine::Collider>(true))
            train.body.emplace_back(part);
    }
}

bool TrafficBot::trainsComing() const {
    return std::any_of(trains_.begin(), trains_.end(), [this](const Train& t) { return comes(t); });
}

// Trains run along the line (x): ahead of one is where its heading points.
bool TrafficBot::comes(const Train& train) const {
    const Traincontrol* control = train.control.get();
    if (!control || !control->gameObject().activeInHierarchy() || !control->Sp) return false;
    const bool east = control->transform().forward().x > 0;
    float front = 0, back = 0;
    bool any = false;
    for (const auto& part : train.body) {
        if (!part || !part->isActiveAndEnabled()) continue;
        const auto bounds = part->bounds();
        // Westbound positions are negated so that larger means further ahead for both headings: a
        // westbound train spanning x 20 to 30 has lead -20 and tail -30.
        const float lead = east ? bounds.max().x : -bounds.min().x;
        const float tail = east ? bounds.min().x : -bounds.max().x;
        front = any ? std::max(front, lead) : lead;
        back = any ? std::min(back, tail) : tail;
        any = true;
    }
    if (!any) return false;
    const float nearSide = east ? roadWest_ : -roadEast_;
    const float farSide = east ? roadEast_ : -roadWest_;
    if (back > farSide + pastTheRoad) return false;
    // With a road from -7.5 to 9.5, that westbound train has nearSide -9.5 and a gap of -9.5 -
    // (-20) = 10.5, and counts once speed * lowerAhead reaches it. With its front on the road the
    // gap is negative, so it still counts at a standstill.
    return nearSide - front <= control->Sp->speed * lowerAhead;
}

void TrafficBot::tap(const Movement& barrier) {
    // The middle of the arm, raised or lowered: inside the barrier's tap volume.
    const engine::GameObject* arm = barrier.gameObject().findChild("Arm");
    const auto* locator = world_.service<engine::ScreenLocator>();
    // Without a locator or a screen point no tap is made, and feed tries again on a later frame.
    const auto point = locator ? locator->screenPointOf(arm ? *arm : barrier.gameObject()) : std::nullopt;
    if (point) finger_.tap(*point);
}

bool TrafficBot::recordOutcome(TrafficManager& level) {
    if (!level.completed() && !level.failed()) return false;
    // Completed wins if both flags are set, giving 0; a failed level gives 1.
    exitCode_ = level.completed() ? 0 : 1;
    char line[160];
    std::snprintf(line, sizeof line, "TrafficBot: level %d %s, vehicles %d/%d, game time %.1f s, frame %lld",
                  level.CurrentLevel, level.completed() ? "completed" : "failed", level.VehiclesPass,
                  level.TotVehicleNumber, world_.time().time - startTime_, static_cast<long long>(frame_));
    world_.log().info(line);
    return true;
}

// A script being played may still press the end panel's buttons; the run ends after its last step.
void TrafficBot::endWhenScriptDone() {
    const auto* script = world_.service<engine::ScriptPlayer>();
    if (script && !script->finished()) return;
    // Set before quitting so that later frames neither quit again nor resume play.
    finished_ = true;
    if (auto* platform = world_.service<engine::Platform>()) platform->quit();
}

}  // namespace game
