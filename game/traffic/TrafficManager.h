#pragma once
// The traffic level: a road crossing a railway. Sets the level up from its table, feeds pooled
// vehicles into the road from random entry points, starts the trains, counts the vehicles that get
// across and runs the completed and failed sequences and the panels' buttons. It also offers the
// junction mode after levels 2 and 3. Everything else in the "Traffic" scene reaches it through
// `Instance`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"
#include "game/level/PlayedLevel.h"
#include "game/traffic/TrafficLevels.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class ObjectPool;
class PathFollower;
class SettingsStore;
class Text;
class WaypointPath;
}  // namespace engine

namespace game {

class Loading;
class SpawnPoint;
class Traincontrol;

class TrafficManager : public engine::Component, public PlayedLevel {
public:
    static inline engine::InstanceSlot<TrafficManager> Instance;

    engine::Ref<engine::GameObject> Env;

    // ---- Test switches: the level and the first train to play ----
    bool isTestMode = false;
    int testLevel = 0;
    int testVehicle = 0;

    // ---- The level table and the level being played ----
    std::vector<TrafficLevels> Levels;
    int CurrentLevel = 0;
    // The first train, an index of AllTrains.
    int currentVehicle = 0;
    int TotVehicleNumber = 0;
    int VehiclesPass = 0;

    // ---- Road traffic ----
    int MaxCarsAtTime = 8;
    int TotalCarsInScene = 0;
    // The vehicles, pooled by kind; the feed takes the kinds in turn.
    std::vector<TrafficVehicle> VehiclePools;
    // One follower per pooled vehicle, filled from the pools when the level is created.
    std::vector<engine::Ref<engine::PathFollower>> TrafficCars;
    std::vector<engine::Ref<SpawnPoint>> Straight_Points;
    std::vector<engine::Ref<SpawnPoint>> AllPoints;
    // The draw bag of entry points.
    std::vector<engine::Ref<SpawnPoint>> P;

    // ---- Trains: the pool, the two directions of the first and the second train, the arrival
    // indicators of each ----
    std::vector<engine::Ref<Traincontrol>> AllTrains;
    engine::Ref<engine::WaypointPath> P1r, P1l, P2r, P2l;
    engine::Ref<engine::GameObject> T1_IndicatorLeft, T1_IndicatorRight, T2_IndicatorLeft, T2_IndicatorRight;

    // ---- Display ----
    engine::Ref<engine::Text> LevelNumber, ObjectiveShow;
    engine::Ref<engine::Image> LevelFiller;

    // ---- Panels ----
    engine::Ref<engine::Image> LevelCompletedPanel, LevelFailedPanel, PausePanel;
    engine::Ref<engine::GameObject> RateUsPanel, UnlockThirdMPanel, JunctionLoadingPanel;
    engine::Ref<game::Loading> LoadingPanel;

    // ---- Tutorial: hints pointing at the right and the left barrier, and the checkpoints ----
    engine::Ref<engine::GameObject> FirstIndicator, SecondIndicator;
    std::vector<engine::Ref<engine::GameObject>> TutorialCheckPoints;

    // ---- Sound and the parents of what the panels stop ----
    engine::Ref<engine::AudioSource> BtnClickSound, GPSound;
    engine::Ref<engine::GameObject> AllSounds, TrainsParent, AiCarsParent;

    // ---- Run state ----
    // The level's road, placed from its template.
    engine::Ref<engine::GameObject> Road;

    // Made and copied where the pools' type is known; the pools go with the controller, their
    // vehicles stay with the scene.
    TrafficManager();
    TrafficManager(const TrafficManager& other);
    ~TrafficManager() override;

    void awake() override;
    void start() override;

    // ---- Operations ----
    void LevelsetUp();
    void ObjectiveCount();
    void SpawnCar();
    // Draw an entry point from the bag, refilled from Straight_Points / AllPoints; null when the
    // draw only refilled the bag.
    SpawnPoint* GetStraightPath();
    SpawnPoint* GetAllPath();
    void SetTrain();
    void LevelCompletedFun();
    void LevelFailedFun();
    void Pause() override;
    void Resume() override;
    void Restart() override;
    void Home() override;
    void Next() override;
    void Loading(const std::string& SceneName);
    void JunctionMode();
    void OnRightSide();
    void OnLeftSide();
    void TimeOff();
    // After `delay` seconds of game time, activates (OffOn) or deactivates obj.
    void Delay(engine::Ref<engine::GameObject> obj, float delay, bool OffOn);
    void BtnSound();
    void RateUs();
    // Puts a vehicle that left the road back in its pool; false for one that is not pooled here.
    bool giveBack(engine::GameObject& vehicle);

    bool completed() const { return isCompleted.get(); }
    bool failed() const { return isFailed.get(); }
    // The completed or failed sequence has run to its panel.
    bool endShown() const { return endShown_.get(); }

    // ---- The level as pieces of other modules see it ----
    void LevelComplete() override;
    void LevelFail() override;
    bool crashed() const override { return isFailed.get(); }
    bool paused() const override;
    float computerTrainDrive() const override { return 1.0f; }

private:
    void fillPools();
    // The level to play, the table's entry for it, and its road.
    void chooseLevel();
    void placeRoad();
    SpawnPoint* draw(const std::vector<engine::Ref<SpawnPoint>>& points);
    void showObjective();
    void showHint(engine::Ref<engine::GameObject>& indicator);
    engine::Coroutine completedSequence();
    engine::Coroutine failedSequence();
    void sendLevelEvent(const char* outcome);
    void setTimeScale(float scale);
    engine::SettingsStore& store() const;

    // The entry point drawn last.
    engine::Transient<SpawnPoint*> p;
    engine::Transient<std::vector<std::unique_ptr<engine::ObjectPool>>> pools_;
    // The kind the feed takes from next.
    engine::Transient<std::size_t> nextKind_;
    engine::Transient<bool> isCompleted, isFailed, endShown_;
};

}  // namespace game
