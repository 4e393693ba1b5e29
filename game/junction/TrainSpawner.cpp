/*
 * Each call of SpawnTrain is one attempt: it checks the level's limits, takes the lane train that
 * count points at, and lets place choose the spawn point and switch the train on. The level's
 * counters are shared by its spawners and rise only after a placement succeeds. A lane train is
 * free when its object is off, which is how the exits return it. Attempts come from the timer
 * started in onEnable, from restartTimer and from outside callers.
 */
#include "game/junction/TrainSpawner.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/junction/SpawnPoint_Train.h"
#include "game/junction/TestTractSet.h"
#include "game/junction/TrainColorLook.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TrainRandomSelect.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrainMatchColor.h"

namespace game {

namespace {

// The first timer runs this long after the spawner is switched on.
constexpr float firstSpawnDelay = 1;

SpawnPoint_Train* spawnPointChild(const engine::GameObject& spawner, std::size_t index) {
    engine::GameObject* child = spawner.child(index);
    return child ? child->getComponent<SpawnPoint_Train>() : nullptr;
}

}  // namespace

// Spawn points set in the data win; children 0 and 1 only fill the gaps.
void TrainSpawner::onEnable() {
    if (!SpawnPoint) SpawnPoint = spawnPointChild(gameObject(), 0);
    if (!SpawnPoint2) SpawnPoint2 = spawnPointChild(gameObject(), 1);
    for (const auto& train : TrainsOnLane) {
        if (!train) continue;
        auto* look = train->gameObject().getComponent<TrainRandomSelect>();
        if (!look) continue;
        // The engine carries its spawner's id from here on, and a counting exit reads it to find
        // whom to ask for the replacement.
        if (look->TrainEngine) look->TrainEngine->SpawnerIndex = SpawnerId;
        look->BogiesOn = TrainBogies;
    }
    invoke(firstSpawnDelay, [this] { SpawnTrain(); });
}

AITrainController* TrainSpawner::laneTrain(int i) {
    AITrainController* train = TrainsOnLane[std::size_t(i)].get();
    if (!train)
        log().error(gameObject().path() + ": lane slot " + std::to_string(i) + " holds no train; skipped");
    return train;
}

void TrainSpawner::SpawnTrain() {
    TrainMainManager* m = TrainMainManager::instance;
    if (!m) return;
    // Compares trains spawned, not trains brought out: with a target of 5, the fifth spawn is the
    // last, even while all five are still on the layout.
    if (m->TotalTrainsSpawnInLevel >= m->TotalTrainsPassInLevel) {
        log().info("Requirement Fullfill");
        return;
    }
    if (m->TotalTrainsInScene >= m->MaxTrainsAtTime) return;
    if (TrainsOnLane.empty()) return;
    if (count < int(TrainsOnLane.size())) {
        AITrainController* train = laneTrain(count);
        // An empty slot or a train still out uses up this attempt. The count moves on, so the next
        // call tries the following slot.
        if (!train || train->gameObject().activeSelf()) {
            count += 1;
            return;
        }
        // A refusal leaves count and the level's counters alone, so the same train is due again at
        // the next attempt.
        if (!place(*train)) return;
        if (isColorMode) colour(*train);
        m->TotalTrainsInScene += 1;
        m->TotalTrainsSpawnInLevel += 1;
        // In a colour level a placement here starts no timer; the next attempt has to come from a
        // caller such as TrainMatchCount.
        if (!isColorMode) restartTimer();
        count += 1;
        return;
    }
    // Round the lane again: the first train comes back with the colour it had, and the count stays,
    // so the next attempt finds it out and moves on.
    count = 0;
    AITrainController* first = laneTrain(0);
    if (!first || first->gameObject().activeSelf()) return;
    if (!place(*first)) return;
    m->TotalTrainsInScene += 1;
    m->TotalTrainsSpawnInLevel += 1;
    restartTimer();
}

// On success the train is on and the caller must raise the counters; on failure it is still off.
// InitialTrain picks the point: SpawnPoint until one train has been placed there, SpawnPoint2 from
// then on.
bool TrainSpawner::place(AITrainController& train) {
    auto* placing = train.gameObject().getComponent<TestTractSet>();
    if (placing && !placing->FirstTrack) placing->FirstTrack = FirstTrack;
    SpawnPoint_Train* point = InitialTrain ? SpawnPoint2.get() : SpawnPoint.get();
    if (!point) {
        log().error(gameObject().path() + ": no " + (InitialTrain ? "SpawnPoint2" : "SpawnPoint") +
                    " to place a train at");
        return false;
    }
    // Pending timers are dropped along with the refusal, which leaves the retry to SpawnOnExit.
    if (point->isOccupied) {
        SpawnOnExit = true;
        cancelInvokes();
        return false;
    }
    // The track and the spawn point are handed over before the train is switched on, so they are
    // in place for code that runs at that moment.
    if (placing) placing->SpawnPoint = &point->gameObject();
    if (point == SpawnPoint.get()) InitialTrain = true;
    train.gameObject().setActive(true);
    return true;
}

void TrainSpawner::colour(AITrainController& train) {
    if (!train.TColor) return;
    ColorMatch& colour = train.TColor->TrainColor;
    switch (WhichColor) {
        case ColorSpawn::Blue:
            colour = ColorMatch::Blue;
            break;
        case ColorSpawn::Red:
            colour = ColorMatch::Red;
            break;
        // Both alternates, starting with blue: colorSwitcher is false at first, so the placements
        // give blue, red, blue.
        case ColorSpawn::Both:
            colour = colorSwitcher ? ColorMatch::Red : ColorMatch::Blue;
            colorSwitcher = !colorSwitcher;
            break;
    }
    // Show comes after the colour is set, so that the look can follow the new value.
    if (auto* look = train.gameObject().getComponent<TrainColorLook>()) look->Show();
}

// Cancelling first keeps one timer per spawner; otherwise a spawn asked for by an exit would add a
// second chain of attempts beside the running one. With the default times the wait is drawn
// between 10 and 15 seconds.
void TrainSpawner::restartTimer() {
    randomNum = world().random().range(MinTime, MaxTime);
    cancelInvokes();
    invoke(randomNum, [this] { SpawnTrain(); });
}

void TrainSpawner::checkData(const TrainSpawner& s, engine::RuleReport& r) {
    if (s.MinTime < 0) r.fail("MinTime", "must not be negative");
    if (s.MaxTime < s.MinTime) r.fail("MaxTime", "must not be below MinTime");
    if (!s.FirstTrack) r.fail("FirstTrack", "must name the track its trains are put on");
    for (std::size_t i = 0; i < s.TrainsOnLane.size(); ++i)
        if (!s.TrainsOnLane[i]) r.fail("TrainsOnLane", "entry " + std::to_string(i) + " names no train");
    // Accepts the same fallback as onEnable: an unset field passes when the child at that index
    // has a SpawnPoint_Train.
    const auto point = [&](const engine::Ref<SpawnPoint_Train>& set, std::size_t child, const char* field) {
        if (!set && !spawnPointChild(s.gameObject(), child))
            r.fail(field, "must name a spawn point, or child " + std::to_string(child) + " must be one");
    };
    point(s.SpawnPoint, 0, "SpawnPoint");
    point(s.SpawnPoint2, 1, "SpawnPoint2");
}

TRACKSIDE_COMPONENT(TrainSpawner) {
    TrainSpawner::describeFields(t);
}

}  // namespace game
