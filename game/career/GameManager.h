#pragma once
// The career driving level: picks the level and train from the stored selection, runs the
// opening, the hand-over of the controls, the station sequence, crashes, respawns and the end
// of the level. Everything else in "GamePlay" reaches it through `instance`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"
#include "game/cameras/FilmedLevel.h"
#include "game/career/CutScene.h"
#include "game/career/EnvironmentType.h"
#include "game/career/PassengerType.h"
#include "game/level/DrivingLevel.h"
#include "game/level/PlayedLevel.h"

namespace engine {
class GameObject;
class SettingsStore;
class Slider;
class Image;
class Text;
class AudioSource;
}  // namespace engine

namespace game {

class TrainController;
class ObjectiveDisplay;
class LevelController;

class GameManager : public engine::Component, public FilmedLevel, public PlayedLevel, public DrivingLevel {
public:
    static inline engine::InstanceSlot<GameManager> instance;

    // ---- Test switches ----
    bool isTestMode = false;
    bool SpawnLevel = false;
    bool skipCutScene = false;
    int TestLevel = 0;
    int TestTrain = 1;

    // ---- Level content, indexed by level number ----
    std::vector<engine::Prefab> levels;
    std::vector<CutScene> LevelCutScenes;
    std::vector<CutScene> LevelEnd_CutSc;
    std::vector<engine::Ref<engine::GameObject>> LevelPositions;
    std::vector<std::string> AllLevelsObjectives;
    int TotalStations = 1;

    // ---- Trains; PlayerTrains[n - 1] is train n ----
    engine::Ref<engine::GameObject> TrainsParent;
    std::vector<engine::Ref<engine::GameObject>> PlayerTrains;
    engine::Ref<engine::GameObject> LuggageTrain;
    engine::Ref<engine::GameObject> OilTrain;
    std::vector<engine::Ref<engine::GameObject>> Helis;

    // ---- Environment; sky materials by name ----
    engine::Ref<engine::GameObject> Desert, Jungle, City;
    std::string skyBoxDesert, skyBoxJungle, skyBoxCity;

    // ---- Driving user interface ----
    engine::Ref<engine::GameObject> UIControlls;
    engine::Ref<engine::Slider> AccelSlider;
    engine::Ref<engine::Image> fillerRace;
    engine::Ref<engine::Text> SpeedText, SpeedText2, XPText, SpeedLimitText, LevelNumTxt, NoteTextPop;
    engine::Ref<ObjectiveDisplay> ObjectiveObj;
    engine::Ref<engine::GameObject> UiHideOnStart;

    // ---- Station user interface: [0] opens the doors, [1] closes them ----
    std::vector<engine::Ref<engine::GameObject>> DoorsButtons;
    engine::Ref<engine::GameObject> OpenDoorAtStationButton;

    // ---- Panels ----
    engine::Ref<engine::GameObject> LifePanel, FadePanel, PausePanel, levelFailed, LevelSucces, RateUsPanel,
        UnlockSecMPanel, LoadingPanel, LoadingPanel_Traffic;

    // ---- Help overlays ----
    engine::Ref<engine::GameObject> AccelHelp, DoorOpenHelp, DoorCloseHelp, CamRotateHelp, PinchHelp, CamHelp,
        SignalHelp, LeftTurnHelp, BrakeHelpEnd, HornZoneHelp, SpeedLow, lefthelp, righthelp;

    // ---- Turn display ----
    engine::Ref<engine::GameObject> right, left, rightUper, LeftUper, LeftIndicator, RightIndicator;

    // ---- Audio; clips by name ----
    engine::Ref<engine::AudioSource> GAmePlayMusic, SoundSource, AccidentSound;
    std::string HornClip, BrakeClip;

    // ---- Run state ----
    int SelLevel = 0;
    int SelTrain = 1;
    int LevelNum = 0;
    engine::Ref<engine::GameObject> LevelObj;
    engine::Ref<TrainController> trainController;
    PassengerType CurrentPassengers = PassengerType::None;
    bool FollowHeli = false, PoliceHeli = false, LuggageTrainChk = false, OilTrainChk = false,
         Show_FullControls = false;
    // The first cart's speed, signed: negative while the train rolls backwards.
    int TrainSpeed = 0;
    int CurSpeedLimit = 60;
    int LevelXP = 0;
    int FinishedStations = 0;
    bool Braking = false, Reverse = false;
    float tim = 0;
    bool SpeedIndi = false;
    bool HornOn = false;
    bool LeftTurn = false;
    bool LeftIndi = false, RightInd = false;
    bool Crashed = false, BarricadeHit = false;
    engine::Ref<engine::GameObject> AITrainCollided;
    int CurCamera = 0;
    bool IsCompleted = false;
    bool GameStart = false;
    bool Panelcheck = false;
    bool Once = false;

    // The world is torn down without hooks, so the registration goes with the object itself.

    void awake() override;
    void start() override;
    void update() override;

    // ---- Operations ----
    void SetP_Type(PassengerType pType, EnvironmentType Env);
    void TrainOn();
    void JustOff();
    void TrainControlOn();
    void DelayStart();
    void PassengerCam();
    void ShowDoorsCloseButton();
    void ShowDoorsOpenButton();
    void ShowDoorOpenButton();
    void DummyDoorOpen();
    void StabilizeTrain();
    void RespawnPop();
    void neutral();
    void ShowFullUI() override;
    void CameraActionFinished() override;
    void SliderValueChange();
    void HornButton(bool play);
    void BrakeSound(bool play);
    void Brake(bool down);
    void ToggeleReverse();
    void OpenDoors();
    void CloseDoors();
    void OpenDoorAtStation();
    void ChangeCamera();
    void PauseGame(bool pause);
    void Resume() override;
    void Restart() override;
    void Home() override;
    void Next() override;
    void RateUs();
    void TrafficMode();
    void RespawnTrain();
    void TakeTurn(bool isLeft);
    void ShowtextPop(std::string text, bool ispossitive);
    void AddXP(int xp);
    void StationReached();
    void ShowLeftTurnIndicator();
    void ShowRightTurnIndicator();
    void HideIndicators();
    void ShowLifePanel(bool show);
    void WashTrainCity();
    void LevelComplete() override;
    void LevelFail() override;
    void ResetTrainPos();
    void TrainCrash();

    // ---- For the level's other components ----
    float accelerator() const override;
    void setAccelerator(float value) override;
    // The player's train object, PlayerTrains[SelTrain - 1].
    engine::GameObject* playerTrain() const;
    LevelController* levelController() const;
    void setTimeScale(float scale);

    // ---- What the camera rig reads and sets ----
    bool showsFullControls() const override { return Show_FullControls; }
    void hideControls() override;
    int currentCamera() const override { return CurCamera; }
    void setCurrentCamera(int camera) override { CurCamera = camera; }
    void cameraShown() override { GameStart = true; }
    bool crashed() const override { return Crashed; }
    bool mouseOverUI() const override;
    const engine::Transform* filmedTrain() const override;

    // ---- What pieces of other modes see of the level ----
    bool paused() const override;
    void Pause() override { PauseGame(true); }
    // Crossing trains in a driving level run faster than junction traffic.
    float computerTrainDrive() const override { return 2.0f; }
    int selectedTrain() const override { return SelTrain; }
    bool braking() const override { return Braking; }
    bool underPower() const override { return SpeedIndi; }
    void showTrainSpeed(int speed) override { TrainSpeed = speed; }
    void holdTrain() override;
    void showAccelHelp() override;
    void showBrakeHelp() override;
    bool underWay() const override { return GameStart && !IsCompleted && !Panelcheck; }

private:
    engine::SettingsStore& store() const;
    // A stored level without an entry plays level 0, a train without one train 1, each on its own.
    void checkSelection();
    void sendLevelEvent(const char* outcome);
    void showObjective();
    void sendToTrain(const char* message);
    engine::Coroutine popUp(std::string text, bool ispossitive);
    engine::Coroutine crashSequence();

    engine::Transient<engine::CoroutineHandle> popUp_;
};

}  // namespace game
