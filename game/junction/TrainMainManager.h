#pragma once
// The junction level: sets the level up from its table (its layout, its spawners' trains), keeps
// the counts of trains spawned, on the layout and brought out, shows the objective, runs the
// completed and failed sequences and serves the panels' buttons. Spawners, exits, collision
// sensors and trains reach it through `instance`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"
#include "game/junction/TrainLevels.h"
#include "game/level/PlayedLevel.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AIEngine;
class AITrainController;
class AiTrainComponent;
class Loading;

class TrainMainManager : public engine::Component, public PlayedLevel {
public:
    static inline engine::InstanceSlot<TrainMainManager> instance;

    // The trains registered while they run.
    std::vector<engine::Ref<AIEngine>> AiTrains;

    // ---- Test switches: play testLevel, whatever the menus chose ----
    bool isTestMode = false;
    int testLevel = 0;
    int testVehicle = 0;

    // ---- Levels: LevelsParent's child i and LevelSprites[i] are level i ----
    engine::Ref<engine::GameObject> LevelsParent;
    std::vector<TrainLevels> Levels;
    std::vector<engine::Ref<engine::GameObject>> LevelSprites;
    int CurrentLevel = 0;
    int currentVehicle = 0;

    // ---- Counts ----
    int TotalTrainsPassInLevel = 0;
    int TotalTrainsSpawnInLevel = 0;
    int TrainPass = 0;
    int MaxTrainsAtTime = 8;
    int TotalTrainsInScene = 0;

    // ---- Trains: the pools the spawners of plain levels take their lanes from ----
    engine::Ref<engine::GameObject> TrainsParent;
    std::vector<engine::Ref<AITrainController>> AllTrains;
    std::vector<engine::Ref<AITrainController>> TrainsTwoBogie;
    std::vector<engine::Ref<AITrainController>> TrainsSingleBogie;
    // The level being played is a colour level (set up from its record).
    bool isColorMode = false;

    // ---- Objective display and panels ----
    engine::Ref<engine::Text> LevelNumber, ObjectiveShow;
    engine::Ref<engine::Image> LevelFiller;
    engine::Ref<engine::Image> LevelCompletedPanel, LevelFailedPanel, PausePanel;
    engine::Ref<engine::GameObject> RateUsPanel;
    engine::Ref<game::Loading> LoadingPanel;

    // ---- Sounds ----
    engine::Ref<engine::AudioSource> BtnClickSound, GPSound;
    engine::Ref<engine::GameObject> AllSounds;

    // The boost button is held.
    bool Booste = false;

    void awake() override;
    void start() override;

    // ---- Operations ----
    void LevelsetUp();
    void ObjectiveCount();
    void LevelCompletedFun();
    void LevelFailedFun();
    void Pause() override;
    void Resume() override;
    void Restart() override;
    void Home() override;
    void Next() override;
    void Loading(const std::string& SceneName);
    void OnBoostDown() { Booste = true; }
    void OnBoosteUp() { Booste = false; }
    void BtnSound();
    // After delay seconds of game time, obj is switched on (OffOn) or off.
    void Delay(engine::GameObject& obj, float delay, bool OffOn);
    void RateUs();
    void AddTrainInList(AIEngine& TrainEngine, AiTrainComponent& TrainComponent);
    void RemoveTrainAtIndex(AIEngine& TrainEngine);

    // ---- The level being played, as pieces shared with other modes see it ----
    // The failed sequence, and the completed one once (the last train's count starts it).
    void LevelComplete() override;
    void LevelFail() override { LevelFailedFun(); }
    bool crashed() const override { return false; }
    bool paused() const override;
    // Junction trains set off at the plain drive; the boost raises it.
    float computerTrainDrive() const override { return 1.0f; }

    // The level has ended either way; the counting stops once it has failed.
    bool completed() const { return isCompleted; }
    bool failed() const { return isFailed; }

private:
    // The level the menus or the test switches chose, or level 0 (logged) without an entry for it.
    int chosenLevel();
    void handOutPool(const TrainLevels& level);
    void showObjective();
    void sendLevelEvent(const char* outcome);
    engine::Coroutine completedSequence();
    engine::Coroutine failedSequence();

    bool isCompleted = false;
    bool isFailed = false;
    // The panel that ended the level is up.
    bool endShown = false;
};

}  // namespace game
