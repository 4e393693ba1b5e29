/*
 * Plays one traffic level from its table entry to the end panel. Creation fills the vehicle pools;
 * start then picks the level, applies its road and only afterwards schedules the vehicle feed and
 * the trains, which use the points and paths in force by then. From there timers drive it: a
 * vehicle placed on the road asks for later feed calls, while crossings reported from outside
 * raise the count until the goal starts the completed sequence. The completed and failed flags are
 * shared by the feed, the count and both sequences, and decide what may still happen once the
 * level has ended. The closing part describes the component's fields and operations by name and
 * checks the level data.
 */
#include "game/traffic/TrafficManager.h"

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/Analytics.h"
#include "game/economy/LevelPay.h"
#include "game/economy/LevelSelection.h"
#include "game/economy/UnlockCounts.h"
#include "game/level/LevelChoice.h"
#include "game/shell/Loading.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"
#include "game/traffic/SpawnPoint.h"
#include "game/traffic/TrafficRoad.h"
#include "game/traffic/Traincontrol.h"
#include "game/traffic/VehControl.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// The feed starts 2 s into the level and fills the road one call each half second.
constexpr float feedStart = 2;
constexpr float feedGap = 0.5f;
// Each vehicle placed asks for another after 1 s, and for one more after 5 s while the level runs.
constexpr float nextFeed = 1;
constexpr float laterFeed = 5;
// The second train sets off this long after the first.
constexpr float secondTrain = 3;
// The end panels show this long after the end.
constexpr float panelDelay = 2;
// A tutorial hint lets time run on this long before it all but stops.
constexpr float hintDelay = 0.1f;
// At this scale one second of game time takes 100 real seconds, so the trains barely move while
// the player reads the hint.
constexpr float hintTimeScale = 0.01f;

// --level N plays traffic level N, as picking it on the level selection does.
const LevelChoiceRegistration levelChoice{{scenes::Traffic, ModeLastLevel + 1, [](engine::World&, int level) {
                                               // The index is stored unchecked; chooseLevel tests
                                               // it against the table when the level starts.
                                               LevelSelection::CurrentTrafficLevel = level;
                                           }}};

// An unset reference is skipped, so a scene may leave out optional objects without each caller
// testing for them.
void show(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Gives null for an unset image, so callers need only one test before touching the panel.
GameObject* objectOf(const Ref<engine::Image>& image) {
    return image ? &image->gameObject() : nullptr;
}

// An unset hint counts as hidden, which lets TimeOff ask about both hints when only one exists.
bool isShown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

// ---- Creation and start ----

TrafficManager::TrafficManager() = default;
TrafficManager::TrafficManager(const TrafficManager& other) = default;
// Deleting the pools needs the full ObjectPool type, which the header only declares, so the
// destructor has to be defined here.
TrafficManager::~TrafficManager() = default;

void TrafficManager::awake() {
    Instance = this;
    PlayedLevel::instance = this;
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    show(Env, true);
    fillPools();
}

// Every vehicle is made here, once, and only taken and given back afterwards. The followers are
// listed a kind at a time in turn, as the feed takes them.
void TrafficManager::fillPools() {
    // The size of the largest kind, which bounds the interleaving loop below.
    std::size_t most = 0;
    for (const TrafficVehicle& kind : VehiclePools) {
        // A kind without an original gets no pool, so an index into pools_ need not match the same
        // index in VehiclePools.
        if (!kind.Vehicle) continue;
        // The clamp has to come before the cast: a count of -1 turned straight into an unsigned
        // size would ask for an enormous pool.
        const std::size_t count = std::size_t(std::max(0, kind.Count));
        pools_.get().push_back(
            std::make_unique<engine::ObjectPool>(world(), *kind.Vehicle, count, AiCarsParent.get()));
        most = std::max(most, count);
    }
    // Goes round the pools by position and skips the ones that have run out. With pools A of 3 and
    // B of 1 the order is A0, B0, A1, A2.
    for (std::size_t i = 0; i < most; ++i)
        for (const auto& pool : pools_.get())
            if (i < pool->size())
                if (GameObject* vehicle = pool->objects()[i].get())
                    TrafficCars.emplace_back(vehicle->getComponent<engine::PathFollower>());
}

// Offers the vehicle to one pool after another until one accepts it. TotalCarsInScene is not
// changed here, and SpawnCar sees room on the road only when that count is lowered as well.
bool TrafficManager::giveBack(GameObject& vehicle) {
    for (const auto& pool : pools_.get())
        if (pool->giveBack(vehicle)) return true;
    return false;
}

void TrafficManager::start() {
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    // Pause sets the scale to 0 and neither Restart nor Home puts it back, so the level sets its
    // own normal speed before it schedules anything on game time.
    setTimeScale(1);
    // The order matters: the road is looked up by the chosen level, and LevelsetUp starts trains
    // on whatever paths are set by then.
    chooseLevel();
    placeRoad();
    LevelsetUp();
    sendLevelEvent("_Start");
}

void TrafficManager::chooseLevel() {
    CurrentLevel = isTestMode ? testLevel : LevelSelection::CurrentTrafficLevel;
    const int count = int(Levels.size());
    if (CurrentLevel < 0 || CurrentLevel >= count) {
        // A level index from outside (the selection, a command line) that the table does not hold
        // plays the first level rather than no level.
        log().error(gameObject().path() + ": traffic level " + std::to_string(CurrentLevel) +
                    " has no entry (levels 0.." + std::to_string(count - 1) + "); playing level 0");
        // With an empty table 0 is out of range too, which is why the later steps compare
        // CurrentLevel with the table size again before reading an entry.
        CurrentLevel = 0;
    }
    // Neither source of the train index is checked here; SetTrain does that before using it.
    if (isTestMode)
        currentVehicle = testVehicle;
    else if (count > 0)
        currentVehicle = Levels[CurrentLevel].TrainNum;
}

void TrafficManager::placeRoad() {
    // A level without a road is a normal case and returns without a message; only a road lacking
    // its TrafficRoad is reported below.
    if (CurrentLevel >= int(Levels.size()) || !Levels[CurrentLevel].Road) return;
    Road = world().instantiate(Levels[CurrentLevel].Road, &gameObject());
    if (const TrafficRoad* road = Road ? Road->getComponent<TrafficRoad>() : nullptr)
        road->applyTo(*this);
    else
        log().error(gameObject().path() + ": the road of traffic level " + std::to_string(CurrentLevel) +
                    " has no TrafficRoad; playing on the level's own entry points and paths");
}

void TrafficManager::LevelsetUp() {
    if (CurrentLevel == 0 || CurrentLevel == 1)
        for (const auto& checkpoint : TutorialCheckPoints) show(checkpoint, true);
    // Without a table entry the goal keeps its initial 0, and ObjectiveCount then returns at once
    // because 0 vehicles already meet it.
    if (CurrentLevel < int(Levels.size())) TotVehicleNumber = Levels[CurrentLevel].TotalCarsToCross;
    // With MaxCarsAtTime at 8 the calls fall at 2.0, 2.5 and so on up to 5.5 s. They are attempts,
    // not promised vehicles: a call that only refills the bag of entry points places nothing.
    for (int i = 0; i < MaxCarsAtTime; ++i) invoke(feedStart + feedGap * float(i), [this] { SpawnCar(); });
    SetTrain();
    // The index counts from 0 and the player's number from 1, so level 0 reads "Level No :1".
    if (LevelNumber) LevelNumber->text = "Level No :" + std::to_string(CurrentLevel + 1);
    showObjective();
}

void TrafficManager::showObjective() {
    if (ObjectiveShow)
        ObjectiveShow->text =
            "Traffic " + std::to_string(VehiclesPass) + "/" + std::to_string(TotVehicleNumber);
    // The test keeps a goal of 0 from being divided by. Both counts become floats first, since
    // whole-number division would give 0 until the last vehicle; 3 of 10 fills the bar to 0.3.
    if (LevelFiller && TotVehicleNumber > 0)
        engine::tweenFillAmount(require<engine::Tweens>(), *LevelFiller,
                                float(VehiclesPass) / float(TotVehicleNumber), 1.0f);
}

// ---- Trains ----

void TrafficManager::SetTrain() {
    const int count = int(AllTrains.size());
    // A bad index ends only the train setup; the rest of the level, with its vehicles and
    // objective, still runs.
    if (currentVehicle < 0 || currentVehicle >= count || !AllTrains[currentVehicle]) {
        log().error(gameObject().path() + ": the level's first train " + std::to_string(currentVehicle) +
                    " is not in AllTrains (0.." + std::to_string(count - 1) + "); no train runs");
        return;
    }
    Traincontrol& first = *AllTrains[currentVehicle];
    // Paths and indicators are set before the train is activated, so whatever it does on becoming
    // active finds them in place.
    first.p1 = P1r;
    first.p2 = P1l;
    first.Dir1 = T1_IndicatorLeft;
    first.Dir2 = T1_IndicatorRight;
    first.gameObject().setActive(true);
    if (CurrentLevel >= int(Levels.size()) || !Levels[CurrentLevel].TwoTrains) return;
    // The second train is the next in the list, wrapping at the end: of three trains, first 0
    // gives second 1 and first 2 gives second 0.
    const int secondIndex = currentVehicle == count - 1 ? 0 : currentVehicle + 1;
    Traincontrol* second = AllTrains[secondIndex].get();
    // With a single train the wrap leads back to the first one, whose paths would be overwritten
    // below if this did not stop it.
    if (!second || second == &first) {
        log().error(gameObject().path() + ": the level runs two trains but AllTrains has no second one");
        return;
    }
    // The second train takes its left and right the other way round from the first, for the paths
    // and the indicators alike; a change to one pair must keep to the other.
    second->p1 = P2l;
    second->p2 = P2r;
    second->Dir1 = T2_IndicatorRight;
    second->Dir2 = T2_IndicatorLeft;
    // The second train is wired now but stays as it is until the delay has passed, when it is
    // activated.
    Delay(&second->gameObject(), secondTrain, true);
}

// ---- Road traffic ----

SpawnPoint* TrafficManager::GetStraightPath() {
    // Shares the bag P with GetAllPath. SpawnCar keeps to one of the two for a whole level, as
    // SimpleTraffic does not change, so points of the two lists do not mix.
    return draw(Straight_Points);
}

SpawnPoint* TrafficManager::GetAllPath() {
    return draw(AllPoints);
}

// Every entry point is drawn once per cycle of the bag; the last one in the bag waits for the
// next cycle, so the same point never comes twice in a row across a refill.
SpawnPoint* TrafficManager::draw(const std::vector<Ref<SpawnPoint>>& points) {
    // One call goes on drawing past unset and occupied points until it finds a free one or a
    // single point is left.
    while (P.size() > 1) {
        const int index = world().random().range(0, int(P.size()) - 1);
        SpawnPoint* point = P[std::size_t(index)].get();
        // The point leaves the bag even when it is occupied, so it loses its turn until a refill
        // and the loop is sure to end.
        P.erase(P.begin() + index);
        if (point && !point->isOccupied) return point;
    }
    // The list is added behind what is left: with three entry points and one left over, the bag
    // then holds four. Returning null instead of drawing again means that a road with every point
    // occupied cannot keep this call looping.
    P.insert(P.end(), points.begin(), points.end());
    return nullptr;
}

// Tries to put one vehicle on the road. Only a call that succeeds asks for more calls, so every
// early return below ends its own chain and leaves the feed to the calls already scheduled.
void TrafficManager::SpawnCar() {
    const bool simple = CurrentLevel < int(Levels.size()) && Levels[CurrentLevel].SimpleTraffic;
    SpawnPoint* point = simple ? GetStraightPath() : GetAllPath();
    // Set before the tests, so it is null after a draw that only refilled the bag.
    p = point;
    // When the road is full the drawn point has already left the bag, so its turn is spent
    // although no vehicle used it.
    if (!point || TotalCarsInScene >= MaxCarsAtTime) return;
    // The next kind with a vehicle off the road; a vehicle still driving (held at a barrier while
    // the rest went round) is never put back at the start, where it would be counted twice.
    const auto startOn = [point](GameObject& vehicle) {
        // The start point and the path come from the same entry point, so a reused vehicle does
        // not keep the route of its last trip.
        if (auto* follower = vehicle.getComponent<engine::PathFollower>())
            follower->setStartPoint(point->PathPoint);
        if (auto* car = vehicle.getComponent<VehControl>()) car->path = point->path;
    };
    const std::size_t kinds = pools_.get().size();
    GameObject* taken = nullptr;
    for (std::size_t k = 0; k < kinds && !taken; ++k) {
        // Starts at the kind whose turn it is and tries each kind once. With three kinds and
        // nextKind_ at 2 the order is 2, 0, 1; if kind 0 gives the vehicle, the next call starts
        // at 1. Without pools the loop body never runs, so there is no remainder by 0.
        const std::size_t kind = (nextKind_.get() + k) % kinds;
        taken = pools_.get()[kind]->take(startOn);
        if (taken) nextKind_ = (kind + 1) % kinds;
    }
    if (!taken) return;
    // Counted only once a vehicle has really been taken, so a call that finds the pools empty does
    // not use up room under MaxCarsAtTime.
    TotalCarsInScene += 1;
    // This call is asked for even after the level has ended, so traffic keeps coming in the time
    // before the end panel; the later one below is not.
    invoke(nextFeed, [this] { SpawnCar(); });
    if (!isFailed.get() && !isCompleted.get()) invoke(laterFeed, [this] { SpawnCar(); });
}

void TrafficManager::ObjectiveCount() {
    // Stops the count at the goal and freezes it after a failure: with a goal of 10, an eleventh
    // vehicle changes neither the number nor the bar.
    if (VehiclesPass >= TotVehicleNumber || isFailed.get()) return;
    VehiclesPass += 1;
    showObjective();
    // LevelComplete may have ended the level before the goal was reached; the flag then keeps the
    // last vehicle from starting a second completed sequence.
    if (VehiclesPass >= TotVehicleNumber && !isCompleted.get()) {
        isCompleted = true;
        LevelCompletedFun();
    }
}

// ---- End of the level ----

void TrafficManager::LevelCompletedFun() {
    // Neither tests nor sets isCompleted. ObjectiveCount and LevelComplete set it before they
    // call, and that is what keeps them to one sequence between them.
    startCoroutine(completedSequence());
}

engine::Coroutine TrafficManager::completedSequence() {
    co_await engine::seconds(panelDelay);
    GameObject* panel = objectOf(LevelCompletedPanel);
    // Level 1 ends on the rating panel, levels 2 and 3 on the junction offer until CheckInThird is
    // stored as 1, and other levels on the ordinary panel.
    if (CurrentLevel == 2 || CurrentLevel == 3) {
        if (store().getInt(keys::CheckInThird) != 1) panel = UnlockThirdMPanel.get();
    } else if (CurrentLevel == 1) {
        panel = RateUsPanel.get();
    }
    if (panel) panel->setActive(true);
    show(TrainsParent, false);
    show(AiCarsParent, false);
    show(AllSounds, false);
    // Set after the panel is up and the traffic is hidden, so whoever waits for endShown finds the
    // end screen ready. It is set even if the level has no panel to show.
    endShown_ = true;
    sendLevelEvent("_Completed");
}

void TrafficManager::LevelFailedFun() {
    startCoroutine(failedSequence());
}

engine::Coroutine TrafficManager::failedSequence() {
    // The guard sits in the sequence itself, so LevelFail and LevelFailedFun may be called
    // repeatedly, for instance by several collisions, and still give one panel and one event.
    if (isFailed.get()) co_return;
    // Set before the wait, so failed() and crashed() already hold during the delay and
    // ObjectiveCount stops counting.
    isFailed = true;
    co_await engine::seconds(panelDelay);
    show(TrainsParent, false);
    show(AiCarsParent, false);
    if (GameObject* panel = objectOf(LevelFailedPanel)) panel->setActive(true);
    show(AllSounds, false);
    endShown_ = true;
    sendLevelEvent("_Failed");
}

void TrafficManager::LevelComplete() {
    // The level's other pieces end it once, and never a level already lost.
    if (isCompleted.get() || isFailed.get()) return;
    isCompleted = true;
    LevelCompletedFun();
}

void TrafficManager::LevelFail() {
    LevelFailedFun();
}

void TrafficManager::sendLevelEvent(const char* outcome) {
    // Uses the index, not the number on screen: completing the level shown as 4 sends
    // "TrafficManager_3_Completed".
    sendAnalyticsEvent(world(), "TrafficManager_" + std::to_string(CurrentLevel) + outcome);
}

// ---- Pause, leaving and the panels' buttons ----

void TrafficManager::Pause() {
    if (GameObject* panel = objectOf(PausePanel)) panel->setActive(true);
    // Scale 0 also holds everything waiting on game time, such as the second train's delay.
    setTimeScale(0);
    show(AllSounds, false);
    BtnSound();
    sendAnalyticsEvent(world(), "TrafficManager_Paused");
}

void TrafficManager::Resume() {
    setTimeScale(1);
    if (GameObject* panel = objectOf(PausePanel)) panel->setActive(false);
    show(AllSounds, true);
    show(TrainsParent, true);
    show(AiCarsParent, true);
    BtnSound();
}

bool TrafficManager::paused() const {
    // The panel is the only record of the pause. Hiding it by any way other than Resume would end
    // the paused state while time still stands at 0.
    const GameObject* panel = objectOf(PausePanel);
    return panel && panel->activeSelf();
}

void TrafficManager::Restart() {
    // The selected level is kept in LevelSelection, outside this component, so the reloaded scene
    // picks the same one again.
    Loading(require<engine::SceneManager>().activeScene());
    BtnSound();
}

void TrafficManager::Home() {
    // Set before the menu is loaded, so the flag is already there when the menu starts.
    MainMenuHandler::GoToModeSelection = true;
    Loading(scenes::MainMenu);
    BtnSound();
    sendAnalyticsEvent(world(), "Home");
}

void TrafficManager::Next() {
    const int level = LevelSelection::CurrentTrafficLevel;
    // The stored count never falls: a replayed earlier level goes on to the one after it and
    // leaves what the player had reached (advanceModeLevel). What Next reads and writes is one
    // store transaction; the next level starts whether or not the store could keep it.
    engine::SettingsStore& settings = store();
    // Declared outside the transaction because the choice of scene below needs the result after
    // the store work is done.
    std::optional<int> next;
    settings.transaction([&] {
        next = advanceModeLevel(settings, keys::LevelsUnlocked3, level);
        payWonLevel(settings);
    });
    // The selection moves on before the scene is loaded again, as chooseLevel reads it at the
    // start. An empty result means there is no level to go on to, and the player returns to the
    // main menu.
    if (next) {
        LevelSelection::CurrentTrafficLevel = *next;
        Loading(require<engine::SceneManager>().activeScene());
    } else {
        Loading(scenes::MainMenu);
    }
    BtnSound();
}

void TrafficManager::Loading(const std::string& SceneName) {
    // Restart, Home and Next all leave through here; without the panel the player stays in the
    // level and only the log tells why.
    if (!LoadingPanel) {
        log().error(gameObject().path() + ": no LoadingPanel to load \"" + SceneName + "\" with");
        return;
    }
    // The name must be in place before the panel is activated, so that it knows its target from
    // its first moment.
    LoadingPanel->SceneName = SceneName;
    LoadingPanel->gameObject().setActive(true);
}

// The three keys of opening the junction mode are kept together or not at all.
void TrafficManager::JunctionMode() {
    LevelSelection::CurrentTrafficLevel = 0;
    engine::SettingsStore& settings = store();
    settings.transaction([&] {
        settings.setString(keys::Skybox, modes::Junction);
        settings.setInt(keys::Mode(modes::Junction), 1);
        // From now on completedSequence shows the ordinary panel after levels 2 and 3 instead of
        // this offer.
        settings.setInt(keys::CheckInThird, 1);
        payWonLevel(settings);  // the offer ends the won level in place of Next
    });
    // This panel takes the place of LoadingPanel here, so the scene name is not passed through
    // Loading.
    show(JunctionLoadingPanel, true);
}

void TrafficManager::RateUs() {
    require<engine::Platform>().openRatePage();
}

void TrafficManager::BtnSound() {
    if (BtnClickSound) BtnClickSound->play();
}

// ---- Tutorial hints ----

void TrafficManager::OnRightSide() {
    showHint(FirstIndicator);
}

void TrafficManager::OnLeftSide() {
    showHint(SecondIndicator);
}

void TrafficManager::showHint(Ref<GameObject>& indicator) {
    show(indicator, true);
    // Only the slowing is scheduled here. Hiding the hint and restoring the speed belong to the
    // tap on the barrier, and TimeOff relies on both happening together.
    invoke(hintDelay, [this] { TimeOff(); });
}

void TrafficManager::TimeOff() {
    // A barrier tapped in the hint's first moment has already put the hint away and time back to
    // normal; slowing it now would leave the level crawling with nothing on screen to say why.
    if (!isShown(FirstIndicator) && !isShown(SecondIndicator)) return;
    setTimeScale(hintTimeScale);
}

void TrafficManager::Delay(Ref<GameObject> obj, float delay, bool OffOn) {
    // The reference is captured by value, so the pending call does not depend on the caller's
    // variable, and show tests it again when the time comes.
    invoke(delay, [obj, OffOn] { show(obj, OffOn); });
}

// ---- Helpers ----

void TrafficManager::setTimeScale(float scale) {
    // The scale belongs to the world's clock, so it acts on the trains, the vehicles and the feed
    // together.
    world().time().setTimeScale(scale);
}

engine::SettingsStore& TrafficManager::store() const {
    return storeOf(*this);
}

// ---- Description ----

TRACKSIDE_COMPONENT(TrafficManager) {
    // Run state such as CurrentLevel, VehiclesPass, TrafficCars and P is not described: the level
    // fills it while starting and playing.
    t.field("Env", &TrafficManager::Env);
    t.field("isTestMode", &TrafficManager::isTestMode);
    t.field("testLevel", &TrafficManager::testLevel);
    t.field("testVehicle", &TrafficManager::testVehicle);
    t.field("Levels", &TrafficManager::Levels);
    t.field("MaxCarsAtTime", &TrafficManager::MaxCarsAtTime);
    t.field("VehiclePools", &TrafficManager::VehiclePools);
    t.field("Straight_Points", &TrafficManager::Straight_Points);
    t.field("AllPoints", &TrafficManager::AllPoints);
    t.field("AllTrains", &TrafficManager::AllTrains);
    t.field("P1r", &TrafficManager::P1r);
    t.field("P1l", &TrafficManager::P1l);
    t.field("P2r", &TrafficManager::P2r);
    t.field("P2l", &TrafficManager::P2l);
    t.field("T1_IndicatorLeft", &TrafficManager::T1_IndicatorLeft);
    t.field("T1_IndicatorRight", &TrafficManager::T1_IndicatorRight);
    t.field("T2_IndicatorLeft", &TrafficManager::T2_IndicatorLeft);
    t.field("T2_IndicatorRight", &TrafficManager::T2_IndicatorRight);
    t.field("LevelNumber", &TrafficManager::LevelNumber);
    t.field("ObjectiveShow", &TrafficManager::ObjectiveShow);
    t.field("LevelFiller", &TrafficManager::LevelFiller);
    t.field("LevelCompletedPanel", &TrafficManager::LevelCompletedPanel);
    t.field("LevelFailedPanel", &TrafficManager::LevelFailedPanel);
    t.field("PausePanel", &TrafficManager::PausePanel);
    t.field("RateUsPanel", &TrafficManager::RateUsPanel);
    t.field("UnlockThirdMPanel", &TrafficManager::UnlockThirdMPanel);
    t.field("JunctionLoadingPanel", &TrafficManager::JunctionLoadingPanel);
    t.field("LoadingPanel", &TrafficManager::LoadingPanel);
    t.field("FirstIndicator", &TrafficManager::FirstIndicator);
    t.field("SecondIndicator", &TrafficManager::SecondIndicator);
    t.field("TutorialCheckPoints", &TrafficManager::TutorialCheckPoints);
    t.field("BtnClickSound", &TrafficManager::BtnClickSound);
    t.field("GPSound", &TrafficManager::GPSound);
    t.field("AllSounds", &TrafficManager::AllSounds);
    t.field("TrainsParent", &TrafficManager::TrainsParent);
    t.field("AiCarsParent", &TrafficManager::AiCarsParent);

    // Operations are listed under their names as text, so renaming a method here does not rename
    // it for whoever calls it by that text.
    t.op("LevelsetUp", &TrafficManager::LevelsetUp);
    t.op("ObjectiveCount", &TrafficManager::ObjectiveCount);
    t.op("SpawnCar", &TrafficManager::SpawnCar);
    t.op("SetTrain", &TrafficManager::SetTrain);
    t.op("LevelCompletedFun", &TrafficManager::LevelCompletedFun);
    t.op("LevelFailedFun", &TrafficManager::LevelFailedFun);
    t.op("Pause", &TrafficManager::Pause);
    t.op("Resume", &TrafficManager::Resume);
    t.op("Restart", &TrafficManager::Restart);
    t.op("Home", &TrafficManager::Home);
    t.op("Next", &TrafficManager::Next);
    t.op("Loading", &TrafficManager::Loading);
    t.op("JunctionMode", &TrafficManager::JunctionMode);
    t.op("OnRightSide", &TrafficManager::OnRightSide);
    t.op("OnLeftSide", &TrafficManager::OnLeftSide);
    t.op("TimeOff", &TrafficManager::TimeOff);
    t.op("BtnSound", &TrafficManager::BtnSound);
    t.op("RateUs", &TrafficManager::RateUs);

    // Each failed check is reported and the next one still runs, so one pass shows all the faults
    // in the level data.
    t.rule([](const TrafficManager& m, engine::RuleReport& r) {
        const int levels = int(m.Levels.size());
        const int trains = int(m.AllTrains.size());
        const std::string trainRange = "0.." + std::to_string(trains - 1);
        if (levels == 0) r.fail("Levels", "must hold the level table");
        // The same limit as in the --level registration above, which offers ModeLastLevel + 1
        // levels.
        if (levels > ModeLastLevel + 1)
            r.fail("Levels", "holds " + std::to_string(levels) + " levels; traffic has levels 0.." +
                                 std::to_string(ModeLastLevel));
        for (int i = 0; i < levels; ++i) {
            const TrafficLevels& level = m.Levels[std::size_t(i)];
            const std::string entry = "entry " + std::to_string(i) + " ";
            if (level.TotalCarsToCross < 1) r.fail("Levels", entry + "must ask for at least one vehicle");
            if (level.TrainNum < 0 || level.TrainNum >= trains)
                r.fail("Levels", entry + "TrainNum must name a train of AllTrains (" + trainRange + ")");
            if (level.TwoTrains && trains < 2)
                r.fail("Levels", entry + "runs two trains; AllTrains has fewer");
        }
        // The test values count only in test mode, so stale ones do no harm while it is off.
        if (m.isTestMode && (m.testLevel < 0 || m.testLevel >= levels))
            r.fail("testLevel", "must name a level of the table (0.." + std::to_string(levels - 1) + ")");
        if (m.isTestMode && (m.testVehicle < 0 || m.testVehicle >= trains))
            r.fail("testVehicle", "must name a train of AllTrains (" + trainRange + ")");
        for (int i = 0; i < trains; ++i)
            if (!m.AllTrains[std::size_t(i)])
                r.fail("AllTrains", "entry " + std::to_string(i) + " names no train");
        if (m.MaxCarsAtTime < 1) r.fail("MaxCarsAtTime", "must let at least one vehicle on the road");
        int pooled = 0;
        for (std::size_t i = 0; i < m.VehiclePools.size(); ++i) {
            const TrafficVehicle& kind = m.VehiclePools[i];
            const std::string entry = "entry " + std::to_string(i) + " ";
            // The unset reference is tested first, since the component lookups and the activeSelf
            // test in the next branch go through it.
            if (!kind.Vehicle || !kind.Vehicle->getComponent<VehControl>() ||
                !kind.Vehicle->getComponent<engine::PathFollower>())
                r.fail("VehiclePools", entry + "must name a vehicle (VehControl and PathFollower)");
            else if (kind.Vehicle->activeSelf())
                r.fail("VehiclePools",
                       entry + "must name a vehicle put away (inactive): the pool drives its copies");
            if (kind.Count < 1) r.fail("VehiclePools", entry + "must pool at least one vehicle");
            // Clamped as in fillPools, so a negative count cannot take away from the vehicles of
            // other kinds.
            pooled += std::max(0, kind.Count);
        }
        // SpawnCar only takes vehicles that are off the road, so a smaller pool could never reach
        // the cap. With a cap of 8, kinds of 3, 3 and 2 pass, while 3, 3 and 1 make 7 and fail.
        if (pooled < m.MaxCarsAtTime)
            r.fail("VehiclePools",
                   "must pool at least MaxCarsAtTime (" + std::to_string(m.MaxCarsAtTime) + ") vehicles");
        if (!m.LoadingPanel) r.fail("LoadingPanel", "must name the loading panel the level leaves through");
    });
}

}  // namespace game
