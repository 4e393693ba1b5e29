/*
 * Runs a junction level from set-up to its end panel. start picks the level, and LevelsetUp copies
 * its record into the running totals, fills the lanes of a plain level and shows the layout.
 * ObjectiveCount raises TrainPass until it reaches the total and the winning sequence starts; a
 * loss comes in through LevelFailedFun. Both sequences wait, hide the trains and set endShown,
 * which keeps Pause from opening over the result. Scene changes go through Loading, and the rules
 * check the tables that set-up indexes by level.
 */
#include "game/junction/TrainMainManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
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
#include "game/junction/AiTrainComponent.h"
#include "game/junction/TrainSpawner.h"
#include "game/level/LevelChoice.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/shell/Loading.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// A panel is held by its Image, so the object to switch is the one that image sits on; an unset
// panel is skipped.
void setActive(const Ref<engine::Image>& panel, bool active) {
    if (panel) panel->gameObject().setActive(active);
}

void keepScreenOn(engine::World& world) {
    if (auto* screen = world.service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
}

std::string levelRange(std::size_t count) {
    // The cast comes before the subtraction: an empty table gives "0..-1", where the unsigned
    // count would wrap to a huge number.
    return "0.." + std::to_string(int(count) - 1);
}

// The pool a spawner's lane is filled from, by the wagons its trains pull; null for a count no
// pool holds.
const std::vector<Ref<AITrainController>>* poolFor(const TrainMainManager& m, int bogies) {
    switch (bogies) {
        // Counts 0 and 3 draw on the same pool, so two such spawners are kept apart only by their
        // places in the level's list.
        case 0:
        case 3:
            return &m.AllTrains;
        case 1:
            return &m.TrainsSingleBogie;
        case 2:
            return &m.TrainsTwoBogie;
        default:
            return nullptr;
    }
}

std::string entry(const char* field, std::size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

// --level N plays junction level N, as picking it on the level selection does.
const LevelChoiceRegistration levelChoice{
    {scenes::Junction, ModeLastLevel + 1,
     [](engine::World&, int level) { LevelSelection::CurrentTManagerLevel = level; }}};

// What set-up relies on in each level's record: its spawners, and either the pool blocks a plain
// level hands them or the lanes a colour level gives them.
void checkLevel(const TrainMainManager& m, std::size_t index, engine::RuleReport& r) {
    const TrainLevels& level = m.Levels[index];
    const std::string at = entry("Levels", index);
    if (level.TotalTrainsToCross < 1) r.fail(at + ".TotalTrainsToCross", "must be at least 1");
    if (level.TrainsAtTime < 1) r.fail(at + ".TrainsAtTime", "must be at least 1");
    const std::size_t spawners = level.TrainSpawnPoints.size();
    if (spawners == 0) r.fail(at + ".TrainSpawnPoints", "must hold the level's spawners");
    // Must stay the same sum as in handOutPool: the share comes from AllTrains whichever pool the
    // spawner draws on. A level without spawners gets 0 instead of a division by zero.
    const std::size_t share = spawners ? m.AllTrains.size() / spawners : 0;
    for (std::size_t b = 0; b < spawners; ++b) {
        const TrainSpawner* spawner = level.TrainSpawnPoints[b].get();
        const std::string place = entry((at + ".TrainSpawnPoints").c_str(), b);
        if (!spawner) {
            r.fail(place, "names no spawner");
            continue;
        }
        if (level.isColorMode) {
            // Colour levels skip handOutPool, which numbers a plain level's spawners, so their
            // stored ids have to be right already.
            if (spawner->SpawnerId != int(b))
                r.fail(place, "has SpawnerId " + std::to_string(spawner->SpawnerId) +
                                  "; a spawner's id is its place in the list");
            if (spawner->TrainsOnLane.empty())
                r.fail(place, "a colour level's spawner needs trains on its lane");
            continue;
        }
        // handOutPool lengthens the lane by the share but fills it from slot 0. With 2 trains
        // already there and a share of 4, both would be overwritten and slots 4 and 5 left unset.
        if (!spawner->TrainsOnLane.empty())
            r.fail(place, "a plain level's lane is filled from the pool at set-up; leave TrainsOnLane empty");
        const auto* pool = poolFor(m, spawner->TrainBogies);
        if (!pool) {
            r.fail(place, "TrainBogies " + std::to_string(spawner->TrainBogies) + " names no pool (0 to 3)");
        } else if (pool->size() < (b + 1) * share) {
            // The spawner at place 1 with a share of 4 takes trains 4..7, so its pool must hold at
            // least 8.
            r.fail(place, "takes trains " + std::to_string(b * share) + ".." +
                              std::to_string((b + 1) * share - 1) + " of a pool of " +
                              std::to_string(pool->size()));
        }
    }
}

void checkLevelTable(const TrainMainManager& m, engine::RuleReport& r) {
    const std::size_t count = m.Levels.size();
    if (count == 0) r.fail("Levels", "must hold one record per level");
    // ModeLastLevel is the highest index, so the largest count allowed is one more.
    if (count > std::size_t(ModeLastLevel + 1))
        r.fail("Levels", "holds " + std::to_string(count) + " levels; the junction has levels 0.." +
                             std::to_string(ModeLastLevel));
    // Layouts, sprites and level records are matched by index alone, so their counts have to
    // agree.
    if (!m.LevelsParent)
        r.fail("LevelsParent", "must name the parent of the level layouts");
    else if (m.LevelsParent->childCount() != count)
        r.fail("LevelsParent", "must hold one layout per level (" + std::to_string(count) + " levels, " +
                                   std::to_string(m.LevelsParent->childCount()) + " layouts)");
    if (m.LevelSprites.size() != count)
        r.fail("LevelSprites", "must have one entry per level (" + std::to_string(count) + " levels, " +
                                   std::to_string(m.LevelSprites.size()) + " entries)");
    if (m.isTestMode && (m.testLevel < 0 || m.testLevel >= int(count)))
        r.fail("testLevel", "must name a level that exists (" + levelRange(count) + ")");
    // The levels are checked even when a count above was wrong, so one pass reports on the whole
    // table.
    for (std::size_t i = 0; i < count; ++i) checkLevel(m, i, r);
}

}  // namespace

// ---- Creation and set-up ----

void TrainMainManager::awake() {
    // SpawnWarning reaches the manager through this pointer to time its marker.
    instance = this;
    PlayedLevel::instance = this;
    keepScreenOn(world());
    // Room for every train that can run, so a spawn does not grow the list mid-level.
    AiTrains.reserve(AllTrains.size() + TrainsSingleBogie.size() + TrainsTwoBogie.size() + 8);
}

void TrainMainManager::start() {
    keepScreenOn(world());
    // Pause sets the scale to 0, and neither Restart nor Home puts it back, so the level sets it
    // to 1 itself.
    world().time().setTimeScale(1);
    // Comes before set-up and the start event, as both read CurrentLevel.
    CurrentLevel = chosenLevel();
    if (isTestMode) currentVehicle = testVehicle;
    LevelsetUp();
    sendLevelEvent("_Start");
}

int TrainMainManager::chosenLevel() {
    const int chosen = isTestMode ? testLevel : LevelSelection::CurrentTManagerLevel;
    // A level outside the table is logged and replaced by 0, so play goes on. With an empty table
    // 0 is returned too, and LevelsetUp then leaves by its own range test.
    if (chosen >= 0 && chosen < int(Levels.size())) return chosen;
    log().error(gameObject().path() + ": " + (isTestMode ? "test" : "chosen") + " level " +
                std::to_string(chosen) + " has no entry (levels " + levelRange(Levels.size()) +
                "); playing level 0");
    return 0;
}

void TrainMainManager::LevelsetUp() {
    if (CurrentLevel < 0 || CurrentLevel >= int(Levels.size())) return;
    const TrainLevels& level = Levels[std::size_t(CurrentLevel)];
    isColorMode = level.isColorMode;
    // A colour level's lanes are already filled by its data, so the pool is left alone.
    if (!isColorMode) handOutPool(level);
    if (CurrentLevel < int(LevelSprites.size()))
        engine::setActive(LevelSprites[std::size_t(CurrentLevel)], true);
    if (LevelsParent)
        if (GameObject* layout = LevelsParent->child(std::size_t(CurrentLevel))) layout->setActive(true);
    TotalTrainsPassInLevel = level.TotalTrainsToCross;
    MaxTrainsAtTime = level.TrainsAtTime;
    // Indexes start at 0 and the label at 1: level 0 reads "Level No :1".
    if (LevelNumber) LevelNumber->text = "Level No :" + std::to_string(CurrentLevel + 1);
    // Comes last because it prints and divides by the total copied just above.
    showObjective();
}

// Each spawner gets its own block of the pool, as many trains as every spawner gets; what does
// not divide evenly is never handed out.
void TrainMainManager::handOutPool(const TrainLevels& level) {
    const std::size_t spawners = level.TrainSpawnPoints.size();
    if (spawners == 0) return;
    // Whole division: 10 trains over 3 spawners gives 3 each, so place 1 takes trains 3..5 and
    // train 9 stays unused. With more spawners than trains the share is 0 and the lanes get
    // nothing.
    const std::size_t share = AllTrains.size() / spawners;
    for (std::size_t b = 0; b < spawners; ++b) {
        TrainSpawner* spawner = level.TrainSpawnPoints[b].get();
        if (!spawner) continue;
        auto& lane = spawner->TrainsOnLane;
        lane.resize(lane.size() + share);
        // The share is measured on AllTrains, so a smaller pool can run out; the size test stops
        // the copy there and the remaining slots stay unset. An unknown wagon count leaves all the
        // new slots unset.
        if (const auto* pool = poolFor(*this, spawner->TrainBogies))
            for (std::size_t slot = 0; slot < share && b * share + slot < pool->size(); ++slot)
                lane[slot] = (*pool)[b * share + slot];
        // The lane is filled first, so a spawner that was off comes on with its trains in place.
        spawner->gameObject().setActive(true);
        spawner->SpawnerId = int(b);
    }
}

void TrainMainManager::showObjective() {
    if (ObjectiveShow)
        ObjectiveShow->text =
            "Traffic " + std::to_string(TrainPass) + "/" + std::to_string(TotalTrainsPassInLevel);
    // The bar needs a total above 0, since the fill below divides by it.
    if (!LevelFiller || TotalTrainsPassInLevel <= 0) return;
    auto& tweens = require<engine::Tweens>();
    // Two trains can pass within the second a fill takes; ending the running tween keeps two of
    // them from driving the bar at once.
    tweens.kill(*LevelFiller);
    // The fill is a fraction from 0 to 1: 2 trains of 8 give 0.25. Without the casts whole
    // division would give 0 until the last train.
    engine::tweenFillAmount(tweens, *LevelFiller, float(TrainPass) / float(TotalTrainsPassInLevel), 1.0f);
}

// ---- Counting and the end of the level ----

void TrainMainManager::ObjectiveCount() {
    // Trains that pass after a loss or beyond the total are not counted. With a total of 3, the
    // third call starts the winning sequence and a fourth returns here.
    if (TrainPass >= TotalTrainsPassInLevel || isFailed) return;
    TrainPass += 1;
    showObjective();
    // LevelComplete may have set isCompleted before the count was full; the level is then not won
    // a second time.
    if (TrainPass >= TotalTrainsPassInLevel && !isCompleted) {
        isCompleted = true;
        LevelCompletedFun();
    }
}

// Wins the level whatever the count stands at, and leaves TrainPass as it is.
void TrainMainManager::LevelComplete() {
    if (isCompleted) return;
    isCompleted = true;
    LevelCompletedFun();
}

// Each call starts a new sequence, so the callers here test and set isCompleted first.
void TrainMainManager::LevelCompletedFun() {
    startCoroutine(completedSequence());
}

engine::Coroutine TrainMainManager::completedSequence() {
    co_await engine::seconds(2);
    engine::setActive(TrainsParent, false);
    // From here on Pause returns at once; during the 2 seconds before, it still opens.
    endShown = true;
    // The second level asks for a rating instead.
    if (CurrentLevel == 1)
        engine::setActive(RateUsPanel, true);
    else
        setActive(LevelCompletedPanel, true);
    engine::setActive(AllSounds, false);
    sendLevelEvent("_Completed");
}

void TrainMainManager::LevelFailedFun() {
    startCoroutine(failedSequence());
}

engine::Coroutine TrainMainManager::failedSequence() {
    // Two trains touching and a wrong colour can both report the loss; it is lost once.
    if (isFailed) co_return;
    // Set before the wait, not after it: a second report within that second finds it set, and
    // ObjectiveCount stops counting at once.
    isFailed = true;
    co_await engine::seconds(1);
    engine::setActive(TrainsParent, false);
    endShown = true;
    setActive(LevelFailedPanel, true);
    engine::setActive(AllSounds, false);
    sendLevelEvent("_Failed");
}

// The name carries the index from 0, unlike the label on screen: the first level sends
// "JuntioncMode_0_Start".
void TrainMainManager::sendLevelEvent(const char* outcome) {
    sendAnalyticsEvent(world(), "JuntioncMode_" + std::to_string(CurrentLevel) + outcome);
}

// ---- Panels ----

bool TrainMainManager::paused() const {
    return PausePanel && PausePanel->gameObject().activeSelf();
}

void TrainMainManager::Pause() {
    // The pause and resume keys are one (Esc): pressing it on the pause panel, or over the panel
    // that ended the level, must not pause again or report a pause.
    if (paused() || endShown) return;
    setActive(PausePanel, true);
    // Stops game time until Resume sets the scale back, so whatever runs on scaled time stands
    // still behind the panel.
    world().time().setTimeScale(0);
    engine::setActive(AllSounds, false);
    BtnSound();
    sendAnalyticsEvent(world(), "JuntioncMode_Paused");
}

void TrainMainManager::Resume() {
    // Sets 1 outright; a different scale in force before the pause is not remembered.
    world().time().setTimeScale(1);
    setActive(PausePanel, false);
    engine::setActive(AllSounds, true);
    BtnSound();
}

void TrainMainManager::Restart() {
    // Only the scene is named. The chosen level is held in a static of LevelSelection that is left
    // alone here, so start picks the same level again.
    Loading(require<engine::SceneManager>().activeScene());
    BtnSound();
}

void TrainMainManager::Home() {
    // Also a static, so the choice outlives this scene and is there for the menu.
    MainMenuHandler::GoToModeSelection = true;
    Loading(scenes::MainMenu);
    BtnSound();
    sendAnalyticsEvent(world(), "Home");
}

void TrainMainManager::Next() {
    // The stored count never falls: a replayed level goes on to the next one and leaves it be.
    // The win's pay to the Garage joins the count in one action.
    const int played = LevelSelection::CurrentTManagerLevel;
    engine::SettingsStore& store = storeOf(*this);
    // Filled inside the transaction and acted on after it, so both store changes are made before a
    // scene change is asked for. Left empty, it means there is no level to go on to, and the main
    // menu is loaded.
    std::optional<int> next;
    store.transaction([&] {
        next = advanceModeLevel(store, keys::LevelsUnlockedJunction, played);
        payWonLevel(store);
    });
    if (next) {
        // Written before the reload, because start reads it to choose the level.
        LevelSelection::CurrentTManagerLevel = *next;
        Loading(require<engine::SceneManager>().activeScene());
    } else {
        Loading(scenes::MainMenu);
    }
    BtnSound();
}

void TrainMainManager::Loading(const std::string& SceneName) {
    if (!LoadingPanel) {
        log().error(gameObject().path() + ": no LoadingPanel to load \"" + SceneName + "\" with");
        return;
    }
    // The name goes in before the panel is switched on, so code that runs on enabling finds the
    // scene to load.
    LoadingPanel->SceneName = SceneName;
    LoadingPanel->gameObject().setActive(true);
}

void TrainMainManager::BtnSound() {
    if (BtnClickSound) BtnClickSound->play();
}

void TrainMainManager::Delay(GameObject& obj, float delay, bool OffOn) {
    // The callback outlives this call, so it keeps its own Ref and flag instead of referring to
    // the parameters. OffOn is the state set at the end: true switches the object on, false off.
    invoke(delay, [target = Ref<GameObject>(&obj), OffOn] { engine::setActive(target, OffOn); });
}

void TrainMainManager::RateUs() {
    require<engine::Platform>().openRatePage();
}

// ---- The trains on the layout ----

void TrainMainManager::AddTrainInList(AIEngine& TrainEngine, AiTrainComponent& TrainComponent) {
    AiTrains.emplace_back(&TrainEngine);
    // The position at the time of adding: the first train gets 0, the second 1.
    TrainComponent.index = int(AiTrains.size()) - 1;
    log().info("train " + TrainComponent.gameObject().name + " (AiTrainComponent)   count " +
               std::to_string(TrainComponent.index));
}

void TrainMainManager::RemoveTrainAtIndex(AIEngine& TrainEngine) {
    // Goes by the engine and not by a stored index, since erasing moves later trains down: of
    // trains 0, 1 and 2, erasing 0 puts the last at position 1 while its index still says 2. An
    // engine that is not in the list changes nothing.
    std::erase(AiTrains, Ref<AIEngine>(&TrainEngine));
}

// ---- Description ----

TRACKSIDE_COMPONENT(TrainMainManager) {
    t.field("isTestMode", &TrainMainManager::isTestMode);
    t.field("testLevel", &TrainMainManager::testLevel);
    t.field("testVehicle", &TrainMainManager::testVehicle);
    t.field("LevelsParent", &TrainMainManager::LevelsParent);
    t.field("Levels", &TrainMainManager::Levels);
    t.field("LevelSprites", &TrainMainManager::LevelSprites);
    t.field("MaxTrainsAtTime", &TrainMainManager::MaxTrainsAtTime);
    t.field("TrainsParent", &TrainMainManager::TrainsParent);
    t.field("AllTrains", &TrainMainManager::AllTrains);
    t.field("TrainsTwoBogie", &TrainMainManager::TrainsTwoBogie);
    t.field("TrainsSingleBogie", &TrainMainManager::TrainsSingleBogie);
    t.field("LevelNumber", &TrainMainManager::LevelNumber);
    t.field("ObjectiveShow", &TrainMainManager::ObjectiveShow);
    t.field("LevelFiller", &TrainMainManager::LevelFiller);
    t.field("LevelCompletedPanel", &TrainMainManager::LevelCompletedPanel);
    t.field("LevelFailedPanel", &TrainMainManager::LevelFailedPanel);
    t.field("PausePanel", &TrainMainManager::PausePanel);
    t.field("RateUsPanel", &TrainMainManager::RateUsPanel);
    t.field("LoadingPanel", &TrainMainManager::LoadingPanel);
    t.field("BtnClickSound", &TrainMainManager::BtnClickSound);
    t.field("GPSound", &TrainMainManager::GPSound);
    t.field("AllSounds", &TrainMainManager::AllSounds);

    t.op("LevelsetUp", &TrainMainManager::LevelsetUp);
    t.op("ObjectiveCount", &TrainMainManager::ObjectiveCount);
    t.op("LevelCompletedFun", &TrainMainManager::LevelCompletedFun);
    t.op("LevelFailedFun", &TrainMainManager::LevelFailedFun);
    t.op("Pause", &TrainMainManager::Pause);
    t.op("Resume", &TrainMainManager::Resume);
    t.op("Restart", &TrainMainManager::Restart);
    t.op("Home", &TrainMainManager::Home);
    t.op("Next", &TrainMainManager::Next);
    t.op("OnBoostDown", &TrainMainManager::OnBoostDown);
    t.op("OnBoosteUp", &TrainMainManager::OnBoosteUp);
    t.op("BtnSound", &TrainMainManager::BtnSound);
    t.op("RateUs", &TrainMainManager::RateUs);
    t.op("Loading", &TrainMainManager::Loading);

    // Covers the level tables. The labels, the filler bar, the click sound and the loading panel
    // have no rule here; the code tests each of them before use.
    t.rule([](const TrainMainManager& m, engine::RuleReport& r) { checkLevelTable(m, r); });
}

}  // namespace game
