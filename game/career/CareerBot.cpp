#include "game/career/CareerBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerActions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ads/OilReFillAd.h"
#include "game/career/CareerBotOil.h"
#include "game/career/GameManager.h"
#include "game/career/HelpObject.h"
#include "game/career/HornZoneMainTrigger.h"
#include "game/career/SpeedZone.h"
#include "game/career/TrainController.h"
#include "game/career/TurnSlider.h"
#include "game/level/BotRegistry.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"
#include "game/shell/SceneNames.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shown speed kept below the limit in force, and the fastest the bot drives at all.
constexpr int belowLimit = 8;
constexpr int cruiseSpeed = 52;
// How far ahead signs, signals and boards are read, and how far from the rails they may stand.
constexpr float lookAhead = 45;
constexpr float besideRails = 7;
// A red signal this close (train centre to signal) is held at with the brake; the train rolls up
// to it at a speed falling to nothing at stopBeforeSignal.
constexpr float brakeAtSignal = 15;
constexpr float stopBeforeSignal = 11;
// Shown speed per unit of distance still free before that point.
constexpr float approachSlope = 2.5f;
// The turn slider is dragged this far and held for this many frames.
constexpr float turnDrag = 120;
constexpr int turnFrames = 15;
// The accelerator is dragged only when it is this far off the setting wanted, so the finger is
// free most of the time for the horn, the brake and the turn slider.
constexpr float throttleSlack = 0.02f;
// The most the brake lets the accelerator give, and so what the brake works with.
constexpr float brakeThrottle = 0.1f;
// The press lands this far inside the slider; a drag to either end goes this far past it, so the
// end is met exactly.
constexpr float sliderInset = 2;
constexpr float pastTheEnd = 0.05f;

bool shown(const engine::Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

const BotRegistration registration{{"CareerBot",
                                    BotStage::Mode,
                                    {scenes::GamePlay},
                                    [](engine::World& world) { CareerBot::install(world); },
                                    [](const engine::World& world) {
                                        const auto* bot = world.service<CareerBot>();
                                        return bot ? bot->exitCode() : std::nullopt;
                                    }}};

}  // namespace

CareerBot& CareerBot::install(engine::World& world) {
    if (CareerBot* existing = world.service<CareerBot>()) return *existing;
    CareerBot& bot = world.own(std::make_unique<CareerBot>(world));
    world.addSystem(bot);
    engine::Input::install(world).addSource(bot);
    // The bot learns a level's signs, signals and buttons as its scene loads: searching the
    // whole scene in its first frame made that frame the slowest of the level.
    if (auto* scenes = world.service<engine::SceneManager>())
        scenes->onSceneLoaded([&bot](const std::string&) { bot.meetRunningLevel(); });
    return bot;
}

CareerBot::CareerBot(engine::World& world) : world_(world) {}

void CareerBot::feed(engine::Input& input, std::int64_t frame) {
    frame_ = frame;
    if (exitCode_ && !finished_) {
        endWhenScriptDone();
    } else if (GameManager* level = GameManager::instance; level && !finished_) {
        if (level != level_.get()) meet(*level);
        decide(*level);
    }
    finger_.feed(input);
}

void CareerBot::meetRunningLevel() {
    GameManager* level = GameManager::instance;
    if (level && !exitCode_ && !finished_ && level != level_.get()) meet(*level);
}

void CareerBot::meet(GameManager& level) {
    level_ = &level;
    held_ = Held::Nothing;
    turnedFor_ = nullptr;
    startTime_ = world_.time().time;
    overlays_.clear();
    signals_.clear();
    speedZones_.clear();
    hornZones_.clear();
    fuelOffers_.clear();
    brakeButton_ = hornButton_ = turnSlider_ = nullptr;
    for (const auto& root : world_.roots()) survey(*root);
}

// One walk over the whole scene, inactive objects too, in the order findObjectsOfType lists them:
// a walk for each kind was most of what meeting a level cost. Each control is the first found.
void CareerBot::survey(const GameObject& object) {
    for (const auto& owned : object.components()) {
        engine::Component* c = owned.get();
        if (auto* overlay = engine::componentAs<HelpObject>(c)) overlays_.emplace_back(overlay);
        if (auto* signal = engine::componentAs<Signal>(c)) signals_.emplace_back(signal);
        if (auto* zone = engine::componentAs<SpeedZone>(c)) speedZones_.emplace_back(zone);
        if (auto* zone = engine::componentAs<HornZoneMainTrigger>(c)) hornZones_.emplace_back(zone);
        if (auto* offer = engine::componentAs<OilReFillAd>(c)) fuelOffers_.emplace_back(offer);
        if (!turnSlider_ && engine::componentAs<TurnSlider>(c)) turnSlider_ = &c->gameObject();
        if (auto* control = engine::componentAs<engine::PointerActions>(c))
            for (const auto& action : control->pointerDown) {
                if (!brakeButton_ && action.operation == "Brake") brakeButton_ = &c->gameObject();
                if (!hornButton_ && action.operation == "HornButton") hornButton_ = &c->gameObject();
            }
    }
    for (const auto& child : object.children()) survey(*child);
}

void CareerBot::decide(GameManager& level) {
    if (recordOutcome(level)) return;
    if (dismissOverlays() || workButtons(level)) return;
    drive(level);
}

// The level is over once it is completed or its failure sequence has run.
bool CareerBot::recordOutcome(GameManager& level) {
    const bool failed = level.Once || shown(level.levelFailed);
    if (!level.IsCompleted && !failed) return false;
    exitCode_ = level.IsCompleted ? 0 : 1;
    char line[160];
    std::snprintf(line, sizeof line, "CareerBot: level %d %s, XP %d, game time %.1f s, frame %lld",
                  level.SelLevel, level.IsCompleted ? "completed" : "failed", level.LevelXP,
                  world_.time().time - startTime_, static_cast<long long>(frame_));
    world_.log().info(line);
    letGo();
    return true;
}

// A script being played may still press the end panel's buttons; the run ends after its last step.
void CareerBot::endWhenScriptDone() {
    const auto* script = world_.service<engine::ScriptPlayer>();
    if (script && !script->finished()) return;
    finished_ = true;
    if (auto* platform = world_.service<engine::Platform>()) platform->quit();
}

bool CareerBot::dismissOverlays() {
    const bool showing = std::any_of(
        overlays_.begin(), overlays_.end(),
        [](const engine::Ref<HelpObject>& help) { return help && help->gameObject().activeInHierarchy(); });
    if (!showing) return false;
    letGo();
    finger_.tap(tapAnywhere);
    return true;
}

// The button on a panel whose click runs `operation`, or null.
GameObject* CareerBot::buttonFor(const GameObject& panel, std::string_view operation) {
    for (auto* button : panel.getComponentsInChildren<engine::Button>())
        for (const auto& action : button->onClick)
            if (action.operation == operation) return &button->gameObject();
    return nullptr;
}

bool CareerBot::workButtons(GameManager& level) {
    GameObject* press = nullptr;
    const auto offer = std::find_if(
        fuelOffers_.begin(), fuelOffers_.end(),
        [](const engine::Ref<OilReFillAd>& o) { return o && o->gameObject().activeInHierarchy(); });
    if (offer != fuelOffers_.end()) {
        press = buttonFor((*offer)->gameObject(), "ClosePage");
    } else if (shown(level.LifePanel)) {
        press = buttonFor(*level.LifePanel, "RespawnTrain");
    } else {
        for (const auto& button : level.DoorsButtons)
            if (shown(button)) press = button.get();
        // The valves stay open while the tank fills.
        if (press && level.DoorsButtons.size() > 1 && press == level.DoorsButtons[1].get() &&
            careerbot::oilStillFilling(world_)) {
            letGo();
            return true;
        }
        if (shown(level.OpenDoorAtStationButton)) press = level.OpenDoorAtStationButton.get();
        if (!press) return false;
    }
    // The controls wait while a panel or a door button shows.
    letGo();
    tapObject(press);
    return true;
}

void CareerBot::drive(GameManager& level) {
    TrackCart* cart = level.trainController ? level.trainController->FirstCart.get() : nullptr;
    if (!shown(level.UIControlls) || !cart || !cart->CurrentTrack) {
        // A thumb on the brake stays there while a cut scene hides the controls: the track works
        // hold the train at their signal through one.
        holdHorn(false);
        return;
    }
    const float red = redSignalAhead(*cart);
    const bool lastStationDone = level.FinishedStations >= level.TotalStations;
    int target = std::min(limitAhead(level, *cart) - belowLimit, cruiseSpeed);
    if (red >= 0) target = std::min(target, int(std::max(0.0f, (red - stopBeforeSignal) * approachSlope)));
    if (lastStationDone) target = 0;

    if (lastStationDone || (red >= 0 && red < brakeAtSignal)) {
        // The brake works through the drive, which it holds at 0.1 at most: a lower setting is
        // raised to that first.
        if (held_ != Held::Brake && level.accelerator() < brakeThrottle - 0.005f) {
            letGo();
            dragAccelerator(level, brakeThrottle);
            return;
        }
        holdBrake(true);
        return;
    }
    holdBrake(false);
    holdHorn(hornZoneHere(cart->transform().position()));
    if (held_ == Held::Nothing) turnForIndicator(level);
    setThrottle(level, *cart, target);
}

void CareerBot::turnForIndicator(GameManager& level) {
    GameObject* indicator = shown(level.LeftIndicator)    ? level.LeftIndicator.get()
                            : shown(level.RightIndicator) ? level.RightIndicator.get()
                                                          : nullptr;
    if (!indicator) {
        turnedFor_ = nullptr;
        return;
    }
    if (indicator == turnedFor_.get() || !turnSlider_ || finger_.busy()) return;
    const auto from = screenPoint(*turnSlider_);
    if (!from) return;
    const float way = indicator == level.LeftIndicator.get() ? -1.0f : 1.0f;
    finger_.drag(*from, *from + Vec2(way * turnDrag, 0), turnFrames);
    turnedFor_ = indicator;
}

void CareerBot::setThrottle(GameManager& level, const TrackCart& cart, int targetSpeed) {
    if (!level.AccelSlider) return;
    float value = 0;
    if (targetSpeed > 0) {
        // The drive balances the cart's drag at this setting; the gap to the target trims it.
        const float shownPerUnit = float(TrackCart::shownSpeed(100.0f)) / 100;
        const float speed = float(targetSpeed) / shownPerUnit;
        const float force = std::max(0.1f, cart.CurrentTrack->acceleration.maxForce);
        value = speed * cart.drag / force + 0.01f * float(targetSpeed - level.TrainSpeed);
    }
    value = std::clamp(value, 0.0f, 1.0f);
    // A finger on the horn keeps the setting until it lifts.
    const bool atAnEnd = value == 0 || value == 1;
    if (held_ == Held::Nothing && value != level.accelerator() &&
        (atAnEnd || std::abs(value - level.accelerator()) > throttleSlack))
        dragAccelerator(level, value);
}

// Drags the accelerator's handle from where it stands to the value, as a player's thumb would.
void CareerBot::dragAccelerator(GameManager& level, float value) {
    if (!level.AccelSlider || finger_.busy()) return;
    const auto from = sliderPoint(*level.AccelSlider, level.accelerator(), sliderInset);
    const auto to = sliderPoint(*level.AccelSlider, value, 0);
    if (from && to) finger_.drag(*from, *to, 1);
}

// The screen point of a slider value along the rect its handle travels. With an inset the point
// stays that many pixels inside the rect; without, the ends lie past its edges.
std::optional<Vec2> CareerBot::sliderPoint(engine::Slider& slider, float value, float inset) {
    engine::RectTransform* area = slider.handleRect ? slider.handleRect->parentRect() : nullptr;
    if (!area) area = slider.gameObject().getComponent<engine::RectTransform>();
    if (!area || !area->canvas() || slider.maxValue <= slider.minValue) return std::nullopt;
    float along = (value - slider.minValue) / (slider.maxValue - slider.minValue);
    if (inset == 0 && along <= 0) along = -pastTheEnd;
    if (inset == 0 && along >= 1) along = 1 + pastTheEnd;
    using Direction = engine::SliderDirection;
    const bool vertical =
        slider.direction == Direction::BottomToTop || slider.direction == Direction::TopToBottom;
    if (slider.direction == Direction::RightToLeft || slider.direction == Direction::TopToBottom)
        along = 1 - along;
    const engine::Rect r = area->screenRect();
    const int axis = vertical ? 1 : 0;
    Vec2 point = r.center();
    point[axis] = r.min[axis] + along * r.size()[axis];
    if (inset > 0)
        point[axis] =
            std::clamp(point[axis], r.min[axis] + inset, std::max(r.min[axis] + inset, r.max[axis] - inset));
    return point;
}

void CareerBot::holdBrake(bool hold) {
    holdControl(Held::Brake, brakeButton_.get(), hold);
}

void CareerBot::holdHorn(bool hold) {
    holdControl(Held::Horn, hornButton_.get(), hold);
}

// One finger holds one control: pressing another lifts it first.
void CareerBot::holdControl(Held control, const GameObject* button, bool hold) {
    if (!hold) {
        if (held_ == control) letGo();
        return;
    }
    if (held_ == control) return;
    letGo();
    if (finger_.busy() || !button) return;
    if (const auto point = screenPoint(*button)) {
        finger_.hold(*point);
        held_ = control;
    }
}

void CareerBot::letGo() {
    if (held_ != Held::Nothing) finger_.release();
    held_ = Held::Nothing;
}

bool CareerBot::hornZoneHere(const Vec3& at) const {
    for (const auto& zone : hornZones_) {
        if (!zone || !zone->gameObject().activeInHierarchy()) continue;
        if (const auto* volume = zone->gameObject().getComponent<engine::Collider>())
            if (volume->bounds().contains(at)) return true;
    }
    return false;
}

float CareerBot::redSignalAhead(const TrackCart& cart) const {
    float nearest = -1;
    for (const auto& signal : signals_) {
        if (!signal || !signal->gameObject().activeInHierarchy() || !shown(signal->RedLight)) continue;
        const Ahead a = ahead(cart, signal->transform().position());
        if (a.distance <= 0 || a.distance > lookAhead || std::abs(a.aside) > besideRails) continue;
        if (nearest < 0 || a.distance < nearest) nearest = a.distance;
    }
    return nearest;
}

int CareerBot::limitAhead(const GameManager& level, const TrackCart& cart) const {
    int limit = level.CurSpeedLimit;
    for (const auto& zone : speedZones_) {
        if (!zone || !zone->gameObject().activeInHierarchy()) continue;
        const Ahead a = ahead(cart, zone->transform().position());
        if (a.distance > 0 && a.distance < lookAhead && std::abs(a.aside) < besideRails)
            limit = std::min(limit, zone->Limit);
    }
    return limit;
}

CareerBot::Ahead CareerBot::ahead(const TrackCart& cart, const Vec3& point) {
    Vec3 heading = cart.CurrentTrack->tangentAt(cart.Distance) * (cart.Speed < 0 ? -1.0f : 1.0f);
    heading.y = 0;
    Vec3 offset = point - cart.transform().position();
    offset.y = 0;
    if (glm::length(heading) < 1e-6f) return {};
    heading = glm::normalize(heading);
    return {glm::dot(offset, heading), heading.x * offset.z - heading.z * offset.x};
}

void CareerBot::tapObject(const GameObject* object) {
    if (!object || finger_.busy()) return;
    if (const auto point = screenPoint(*object)) finger_.tap(*point);
}

std::optional<Vec2> CareerBot::screenPoint(const GameObject& object) const {
    const auto* locator = world_.service<engine::ScreenLocator>();
    return locator ? locator->screenPointOf(object) : std::nullopt;
}

}  // namespace game
