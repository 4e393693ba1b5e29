/*
 * Runs one career level from loading to a single outcome, won or lost. awake settles which level
 * and train are played, start places the train and goes straight to the objective or through an
 * opening cut scene, and update carries the accelerator slider to the train controller. Boarding,
 * arrival, crash and ending are chains of short methods that hand over through delayed invokes,
 * while the operations registered at the end let callers enter those chains by name.
 * FinishedStations decides between boarding and arrival, and IsCompleted and Once keep the two
 * endings apart. Help overlays stop the game with time scale 0, so the steps that carry on set it
 * back to 1.
 */
#include "game/career/GameManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Action.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/Analytics.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/OrbitCamera.h"
#include "game/career/LevelController.h"
#include "game/career/ObjectiveDisplay.h"
#include "game/career/TrainController.h"
#include "game/economy/LevelPay.h"
#include "game/economy/LevelSelection.h"
#include "game/economy/Train_Selection.h"
#include "game/rail/TrackCart.h"
#include "game/rail/TrackManager.h"
#include "game/shell/FadeEffect.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/SceneNames.h"
#include "game/shell/StoredKeys.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// An unset label is skipped, so callers can write to optional labels without testing them.
void setText(const Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The last level number of the career; Next wraps to level 0 after it.
constexpr int lastLevel = 9;

// Inclusive at both ends: range(0, 9) gives "0..9".
std::string range(int first, int last) {
    return std::to_string(first) + ".." + std::to_string(last);
}

}  // namespace

// ---- Creation and start ----

void GameManager::awake() {
    // One object is published under four static pointers, so code that knows only one of these
    // types can reach the level. They are set before the level template is instantiated below.
    instance = this;
    FilmedLevel::instance = this;
    PlayedLevel::instance = this;
    DrivingLevel::instance = this;
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    // Test mode plays the level and train set on the component and leaves the stored selection
    // unread.
    if (isTestMode) {
        SelLevel = TestLevel;
        SelTrain = TestTrain;
    } else {
        SelLevel = store().getInt(keys::SelectedLevel);
        SelTrain = store().getInt(keys::SelectedTrain);
    }
    // Must come before SelLevel is used as an index. LevelNum is copied afterwards so that it
    // holds the corrected level too.
    checkSelection();
    LevelNum = SelLevel;
    // The trains all start switched off. The chosen one is switched on by start, or by TrainOn
    // once the opening cut scene is over.
    for (auto& train : PlayerTrains) setActive(train, false);
    // A test run without SpawnLevel leaves LevelObj unset, and levelController() then returns
    // null. The bounds test still matters after checkSelection: with an empty list the fallback
    // level 0 has no entry either.
    if (!isTestMode || SpawnLevel) {
        if (isTestMode) log().info("Level initilize " + std::to_string(TestLevel));
        if (SelLevel < int(levels.size()) && levels[SelLevel])
            LevelObj = world().instantiate(levels[SelLevel]);
    }
    // Replaces whatever the SoundSource field was given in the scene data with the source on this
    // object. If there is none, horn and brake stay silent.
    SoundSource = gameObject().getComponent<engine::AudioSource>();
    setText(XPText, "0");
    sendLevelEvent("_Start");
}

// Levels count from 0 and trains from 1, so the two ranges differ. With 10 levels and 5 trains, a
// stored level 3 and train 0 keep level 3 and log "stored train 0 has no entry (trains 1..5);
// playing train 1".
void GameManager::checkSelection() {
    const int levelCount = int(levels.size());
    const int trainCount = int(PlayerTrains.size());
    // A test run that spawns no level needs no level entry.
    const bool levelOk = (isTestMode && !SpawnLevel) || (SelLevel >= 0 && SelLevel < levelCount);
    const bool trainOk = SelTrain >= 1 && SelTrain <= trainCount;
    if (levelOk && trainOk) return;
    // Each value falls back on its own: a train never chosen must not cost the player the level.
    const std::string source = isTestMode ? "test" : "stored";
    // Both texts are built up piece by piece, so that two bad values still make one log line: the
    // train's part adds " and " or " with " only when the level's part is already there.
    std::string what, playing;
    if (!levelOk) {
        what = source + " level " + std::to_string(SelLevel) + " has no entry (levels " +
               range(0, levelCount - 1) + ")";
        playing = "level 0";
        SelLevel = 0;
    }
    if (!trainOk) {
        what += (what.empty() ? "" : " and ") + source + " train " + std::to_string(SelTrain) +
                " has no entry (trains " + range(1, trainCount) + ")";
        playing += playing.empty() ? "train 1" : " with train 1";
        SelTrain = 1;
    }
    log().error(gameObject().path() + ": " + what + "; playing " + playing);
}

void GameManager::start() {
    // Help overlays and turn indicators set the scale to 0, so the level does not rely on the
    // value it finds.
    setTimeScale(1);
    if (auto* screen = world().service<engine::Screen>())
        screen->sleepTimeout = engine::SleepTimeout::NeverSleep;
    // The luggage train wins if both flags are set. Its object fills each slot of PlayerTrains, so
    // playerTrain() returns it whatever SelTrain is, and SelTrain itself stays as selected.
    if (LuggageTrainChk || OilTrainChk) {
        const Ref<GameObject> special = LuggageTrainChk ? LuggageTrain : OilTrain;
        if (special) {
            for (auto& train : PlayerTrains) train = special;
        } else {
            log().error(gameObject().path() + ": the level asks for the " +
                        (LuggageTrainChk ? "LuggageTrain" : "OilTrain") +
                        ", which is not set; the selected train drives instead");
        }
    }
    // Read after the slots were replaced above, or the selected train would be placed instead of
    // the special one. A list too short for this level gives null: without a pose the train stays
    // where the scene put it, and without a cut scene play begins at once.
    GameObject* train = playerTrain();
    GameObject* pose = LevelNum < int(LevelPositions.size()) ? LevelPositions[LevelNum].get() : nullptr;
    const CutScene* cut = LevelNum < int(LevelCutScenes.size()) ? &LevelCutScenes[LevelNum] : nullptr;
    if (train && pose) {
        train->transform.setPosition(pose->transform.position());
        train->transform.setRotation(pose->transform.rotation());
    }
    // Looked up once, while the train is still switched off, and kept for the whole level. It
    // stays null when there is no train or controller, so each use tests it first.
    trainController = train ? train->getComponentInChildren<TrainController>(true) : nullptr;
    if (!cut || !cut->Level_CutScene || skipCutScene) {
        if (train) train->setActive(true);
        showObjective();
    } else {
        // The train stays switched off and the controls hidden while the cut scene runs. TrainOn
        // undoes the first after cutSceneTime; the controls come back later, in TrainControlOn.
        cut->Level_CutScene->setActive(true);
        setActive(UIControlls, false);
        invoke(cut->cutSceneTime, [this] { TrainOn(); });
    }
    // Players see levels counted from 1: level 0 reads "Level 1".
    setText(LevelNumTxt, "Level " + std::to_string(SelLevel + 1));
}

// The text is set before the object is activated, so it is in place when the display appears. A
// level without an entry in the list shows the text the object already holds.
void GameManager::showObjective() {
    if (!ObjectiveObj) return;
    if (SelLevel < int(AllLevelsObjectives.size())) ObjectiveObj->Objective = AllLevelsObjectives[SelLevel];
    ObjectiveObj->gameObject().setActive(true);
}

// Switches the chosen scenery on and switches none off, so it expects the other two to be off
// already. Any environment other than Desert and Jungle gets the city.
void GameManager::SetP_Type(PassengerType pType, EnvironmentType Env) {
    CurrentPassengers = pType;
    auto& sky = require<engine::RenderSettings>();
    const auto show = [&](const Ref<GameObject>& scenery, const std::string& skybox) {
        setActive(scenery, true);
        sky.skybox = skybox;
    };
    if (Env == EnvironmentType::Desert)
        show(Desert, skyBoxDesert);
    else if (Env == EnvironmentType::Jungle)
        show(Jungle, skyBoxJungle);
    else
        show(City, skyBoxCity);
}

// Takes over when the opening cut scene ends: the objective and the train appear, the cut scene
// and the passengers waiting on the station go. The objective is told to leave 6 seconds later.
void GameManager::TrainOn() {
    setTimeScale(1);
    showObjective();
    setActive(FadePanel, true);
    if (GameObject* train = playerTrain()) train->setActive(true);
    if (LevelNum < int(LevelCutScenes.size())) setActive(LevelCutScenes[LevelNum].Level_CutScene, false);
    if (LevelController* level = levelController()) setActive(level->PassengersOnStation, false);
    invoke(6.0f, [this] { JustOff(); });
}

// Reached from the timer in TrainOn, from TrainControlOn and from CameraActionFinished, so it can
// run several times in one level.
void GameManager::JustOff() {
    if (ObjectiveObj) ObjectiveObj->hideWhenRead();
}

// ---- Hand-over of the controls ----

void GameManager::hideControls() {
    setActive(UIControlls, false);
}

bool GameManager::mouseOverUI() const {
    return TrainController::mouseOverUI;
}

// Gives the first cart's transform, not the train object's. The result is null while the train,
// its controller or its first cart is missing, so callers must test it.
const engine::Transform* GameManager::filmedTrain() const {
    const GameObject* train = playerTrain();
    const TrainController* controls = train ? train->getComponent<TrainController>() : nullptr;
    return controls && controls->FirstCart ? &controls->FirstCart->gameObject().transform : nullptr;
}

// Enters the same chain that follows boarding: DelayStart, then TrainControlOn half a second
// later.
void GameManager::ShowFullUI() {
    invoke(0.0f, [this] { DelayStart(); });
}

// Sets the train free again after a stop. Brake(false) clears a brake still held and refills tim,
// and the controls appear 0.5 seconds after the game camera has been asked for.
void GameManager::DelayStart() {
    if (Show_FullControls) setAccelerator(1);
    setActive(AccelHelp, false);
    setTimeScale(1);
    if (CameraManager::instance) CameraManager::instance->StartGameCamera();
    Brake(false);
    invoke(0.5f, [this] { TrainControlOn(); });
}

void GameManager::TrainControlOn() {
    setActive(UIControlls, true);
    JustOff();
    // Level 3 teaches nothing new about the accelerator.
    if (LevelNum != 3) {
        // Both hints invite the player to pull the accelerator. UiHideOnStart goes once
        // SliderValueChange sees the slider above 0.
        setActive(AccelHelp, true);
        setActive(UiHideOnStart, true);
    }
}

// SpeedIndi follows the slider here; update also clears it when the brake has been held long
// enough.
void GameManager::SliderValueChange() {
    if (accelerator() > 0) {
        SpeedIndi = true;
        if (UiHideOnStart && UiHideOnStart->activeSelf()) UiHideOnStart->setActive(false);
    } else {
        SpeedIndi = false;
    }
}

void GameManager::update() {
    // Read once, before braking lowers the slider, so the brake's limit reaches the train one
    // frame later. With the slider at 0.8 in reverse, Accel is 0.4 in the frame the brake takes
    // hold; the slider drops to 0.1, and the next frame gives 0.05.
    const float throttle = accelerator();
    if (trainController) trainController->Accel = throttle * (Reverse ? 0.5f : 1.0f);
    if (Braking) {
        setAccelerator(std::clamp(throttle, 0.0f, 0.1f));
        // tim starts from the 2 seconds Brake(false) gives it and runs down only while braking.
        // SpeedIndi therefore goes off after about 2 seconds of holding the brake, not at the
        // first touch.
        if (tim > 0) tim -= time().deltaTime;
        if (tim <= 0) SpeedIndi = false;
    }
    // Asks the slider again instead of using throttle, so the bar shows the value already lowered
    // by the brake.
    if (fillerRace) fillerRace->setFillAmount(accelerator());
    // A speedometer reads the same rolling either way.
    const std::string speed = std::to_string(std::abs(TrainSpeed));
    setText(SpeedText, speed);
    setText(SpeedText2, speed);
}

// ---- Pop-ups and XP ----

void GameManager::ShowtextPop(std::string text, bool ispossitive) {
    // The previous note must be stopped, or its timer would hide the new one early: with notes at
    // 0 and 0.6 seconds, the first would switch the label off at 1.0, after the second had shown
    // for 0.4 seconds.
    if (popUp_.get()) stopCoroutine(popUp_.get());
    popUp_ = startCoroutine(popUp(std::move(text), ispossitive));
}

// The text is taken by value because the coroutine keeps its own copy of its parameters; a
// reference could outlive the caller's string.
engine::Coroutine GameManager::popUp(std::string text, bool ispossitive) {
    if (!NoteTextPop) co_return;
    NoteTextPop->color = ispossitive ? engine::Color::white() : engine::Color::red();
    NoteTextPop->text = text;
    GameObject& label = NoteTextPop->gameObject();
    auto& tweens = require<engine::Tweens>();
    // An earlier note's tween may still be moving this label. It is ended before the position is
    // reset, or it would go on pulling the label away from the new start.
    tweens.kill(label);
    if (auto* rect = label.getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition({0, 0});
        label.setActive(true);
        // The rise to 500 takes as long as the wait below, so the note disappears as it arrives.
        engine::tweenAnchorPosY(tweens, *rect, 500, 1.0f).setEase(engine::Ease::OutBack);
    } else {
        label.setActive(true);
    }
    co_await engine::seconds(1);
    // Tested again because the label may have gone during the wait.
    if (NoteTextPop) NoteTextPop->gameObject().setActive(false);
}

// Losses come in as negative amounts: with 30 XP, AddXP(-50) leaves 0 and not -20.
void GameManager::AddXP(int xp) {
    // Never below 0; a plain clamp would be handed an upper bound below 0 for a large loss.
    LevelXP = std::max(0, LevelXP + xp);
    setText(XPText, std::to_string(LevelXP));
}

// ---- Horn, brake, reverse ----

void GameManager::HornButton(bool play) {
    // The horn loops until it is released. It shares one audio source with the brake sound, so
    // starting either replaces the other's clip. HornOn below follows the button even when there
    // is no source to play from.
    if (SoundSource) {
        if (play) {
            SoundSource->clip = HornClip;
            SoundSource->loop = true;
            SoundSource->play();
        } else {
            SoundSource->loop = false;
            SoundSource->stop();
        }
    }
    HornOn = play;
}

void GameManager::BrakeSound(bool play) {
    if (!SoundSource) return;
    if (play) {
        SoundSource->clip = BrakeClip;
        // Set each time because the horn sets loop to true on the same source, and the brake sound
        // must play only once.
        SoundSource->loop = false;
        SoundSource->play();
    } else {
        SoundSource->stop();
    }
}

// Records the state for update, which limits the slider while Braking holds, and passes it to the
// train. Releasing refills tim, so the next press again has 2 seconds before SpeedIndi goes off.
void GameManager::Brake(bool down) {
    Braking = down;
    if (trainController) trainController->Brake(down);
    if (!down) tim = 2;
}

// The flag also halves the throttle in update, so full slider in reverse gives an Accel of 0.5.
void GameManager::ToggeleReverse() {
    Reverse = !Reverse;
    if (TrackManager::instance) TrackManager::instance->ChangeDirection(Reverse);
}

// ---- Turns and indicators ----

void GameManager::TakeTurn(bool isLeft) {
    // Each arrow is set from isLeft, so a turn to one side also clears the other side's arrows.
    // neutral later hides the arrows alone: LeftTurn keeps the last choice.
    log().info(std::string("TakeTurn ") + (isLeft ? "True" : "False"));
    LeftTurn = isLeft;
    setActive(left, isLeft);
    setActive(LeftUper, isLeft);
    setActive(right, !isLeft);
    setActive(rightUper, !isLeft);
    invoke(10.0f, [this] { neutral(); });
}

void GameManager::neutral() {
    for (auto* arrow : {&left, &LeftUper, &right, &rightUper}) setActive(*arrow, false);
}

// Stops the game with the help on screen. HideIndicators clears the two indicators only; it
// neither hides the help nor starts time again.
void GameManager::ShowLeftTurnIndicator() {
    setActive(LeftIndicator, true);
    setActive(RightIndicator, false);
    setActive(lefthelp, true);
    setTimeScale(0);
}

void GameManager::ShowRightTurnIndicator() {
    setActive(RightIndicator, true);
    setActive(LeftIndicator, false);
    setActive(righthelp, true);
    setTimeScale(0);
}

void GameManager::HideIndicators() {
    setActive(LeftIndicator, false);
    setActive(RightIndicator, false);
}

// ---- Station sequence ----

void GameManager::CameraActionFinished() {
    // StationReached has already counted the stop by the time its camera shot ends. At the last
    // station the boarding buttons must not appear, as StationReached has its own timer for the
    // arrival button.
    if (FinishedStations >= TotalStations) {
        log().info("LevelFinished");
        return;
    }
    log().info("ShowDorrr");
    ShowDoorsOpenButton();
    JustOff();
}

// Entry 0 of DoorsButtons opens the doors and entry 1 closes them. Each is tested for on its own,
// so a short list costs only the missing button. Level 0 teaches the doors and stands still until
// OpenDoors sets the time scale back to 1.
void GameManager::ShowDoorsOpenButton() {
    if (DoorsButtons.size() > 0) setActive(DoorsButtons[0], true);
    if (DoorsButtons.size() > 1) setActive(DoorsButtons[1], false);
    if (LevelNum == 0) {
        setTimeScale(0);
        setActive(DoorOpenHelp, true);
    }
}

// Sends the passengers in and opens the doors, then leaves 7 seconds before the close button is
// offered. Setting the scale to 1 ends the stop that level 0's door help began.
void GameManager::OpenDoors() {
    sendToTrain("StepIn");
    sendToTrain("OpenDoor");
    if (DoorsButtons.size() > 0) setActive(DoorsButtons[0], false);
    setTimeScale(1);
    invoke(7.0f, [this] { ShowDoorsCloseButton(); });
}

void GameManager::ShowDoorsCloseButton() {
    if (DoorsButtons.size() > 1) setActive(DoorsButtons[1], true);
    if (DoorsButtons.size() > 0) setActive(DoorsButtons[0], false);
    if (LevelNum == 0) {
        setTimeScale(0);
        setActive(DoorCloseHelp, true);
    }
}

// Starts the way back to driving: 2.5 seconds to the passenger camera, 6 more to DelayStart and
// 0.5 to TrainControlOn, so the controls return about 9 seconds after the doors are told to close.
void GameManager::CloseDoors() {
    sendToTrain("CloseDoor");
    setTimeScale(1);
    for (auto& button : DoorsButtons) setActive(button, false);
    invoke(2.5f, [this] { PassengerCam(); });
}

void GameManager::PassengerCam() {
    if (CameraManager::instance) CameraManager::instance->PassengerCamOn();
    invoke(6.0f, [this] { DelayStart(); });
}

// The stop is counted first and then compared. With TotalStations 3, stops 1 and 2 lead to
// boarding and stop 3 to the arrival button 6 seconds later; with 1, the first stop is already the
// last.
void GameManager::StationReached() {
    FinishedStations += 1;
    // update copies the slider to the train each frame, so it has to be at 0 or the train would
    // keep getting throttle.
    setAccelerator(0);
    if (FinishedStations >= TotalStations) {
        invoke(6.0f, [this] { ShowDoorOpenButton(); });
        return;
    }
    log().info("More Stations Ahead");
    sendToTrain("Reposition");
    if (CameraManager::instance) CameraManager::instance->NextPickupAnim();
    if (trainController) trainController->StopTrain();
}

// Takes the driving controls off the screen. The steps from here to LevelComplete do not bring
// them back.
void GameManager::ShowDoorOpenButton() {
    setActive(UIControlls, false);
    setActive(OpenDoorAtStationButton, true);
}

void GameManager::OpenDoorAtStation() {
    // The button works once: another tap would send the passengers out again and restart the
    // drop-off shot.
    setActive(OpenDoorAtStationButton, false);
    // Here the last station's train is stopped; at earlier stations StationReached does it. The
    // doors follow after 0.5 seconds, and the level ends 9 seconds after the tap.
    if (trainController) trainController->StopTrain();
    invoke(0.5f, [this] { DummyDoorOpen(); });
    sendToTrain("StepOut");
    if (CameraManager::instance) CameraManager::instance->ShowDropAnim();
    invoke(9.0f, [this] { LevelComplete(); });
}

void GameManager::DummyDoorOpen() {
    sendToTrain("OpenDoor");
}

// Messages are matched by name, as with Door's OpenDoor and CloseDoor, so renaming a receiving
// method means changing the string here, which the compiler does not check. Without a train the
// message is dropped.
void GameManager::sendToTrain(const char* message) {
    if (GameObject* train = playerTrain()) engine::sendMessage(*train, message);
}

// ---- Crash and respawn ----

void GameManager::TrainCrash() {
    startCoroutine(crashSequence());
}

// Crashed is raised before the wait, so other code can see the crash during the half second before
// the panel appears.
engine::Coroutine GameManager::crashSequence() {
    Crashed = true;
    co_await engine::seconds(0.5);
    ShowLifePanel(true);
}

// Showing the panel leaves time running and removes any note that is up; hiding it sets the time
// scale to 1.
void GameManager::ShowLifePanel(bool show) {
    setActive(LifePanel, show);
    if (show) {
        if (NoteTextPop) NoteTextPop->gameObject().setActive(false);
    } else {
        setTimeScale(1);
    }
}

// Leads back from the life panel to driving. The train is reset at once and stabilized a second
// later, so ResetTrain has run well before StabilizeTrain does.
void GameManager::RespawnTrain() {
    Crashed = false;
    setActive(LifePanel, false);
    if (OrbitCamera::instance) OrbitCamera::instance->ResetCam();
    if (FadeEffect::Instance) FadeEffect::Instance->FadeOut();
    ShowLifePanel(false);
    if (trainController) trainController->ResetTrain();
    setActive(AITrainCollided, false);
    // The flag is cleared as it is used, so one barricade hit gives one hint. The hint comes after
    // 2 seconds, a second after the train was stabilized.
    if (BarricadeHit) {
        BarricadeHit = false;
        invoke(2.0f, [this] { RespawnPop(); });
    }
    invoke(1.0f, [this] { StabilizeTrain(); });
}

void GameManager::RespawnPop() {
    ShowtextPop("Reverse the train and get back \n on your correct route", true);
}

void GameManager::StabilizeTrain() {
    if (trainController) trainController->StabilizeTrain();
}

// ---- End of the level ----

void GameManager::LevelComplete() {
    // The end-of-line trigger and the final stop can both end the level; it ends once, and a
    // level already lost is not won afterwards.
    if (IsCompleted || Once) return;
    IsCompleted = true;
    setActive(TrainsParent, false);
    setActive(LevelObj, false);
    if (GAmePlayMusic) GAmePlayMusic->stop();
    // One panel closes the level. Levels 2 and 3 offer the traffic mode until CheckInSec is stored
    // as 1, which TrafficMode does; after that they show the success panel like the others. Level
    // 1 asks for a rating in its place.
    if (LevelNum == 2 || LevelNum == 3) {
        const bool trafficOpen = store().getInt(keys::CheckInSec) == 1;
        setActive(trafficOpen ? LevelSucces : UnlockSecMPanel, true);
    } else if (LevelNum == 1) {
        setActive(RateUsPanel, true);
        log().info("Level Num Completed " + std::to_string(LevelNum));
    } else {
        setActive(LevelSucces, true);
    }
    sendLevelEvent("_Success");
}

void GameManager::LevelFail() {
    // Runs once, and never over a level won (the life countdown keeps calling it once run out).
    if (Once || IsCompleted) return;
    // Once marks a lost level as IsCompleted marks a won one. Both endings test both flags before
    // setting their own, so at most one outcome event is sent.
    Once = true;
    setActive(TrainsParent, false);
    setActive(LevelObj, false);
    if (GAmePlayMusic) GAmePlayMusic->stop();
    // The failed panel takes the life panel's place: its buttons would lie over the respawn.
    setActive(LifePanel, false);
    setActive(levelFailed, true);
    sendLevelEvent("_Fail");
}

// Plays the closing cut scene in place of the train and the driving controls. LevelComplete
// follows after cutSceneTime, so the success or offer panel does not cover the scene.
void GameManager::WashTrainCity() {
    log().info("Level " + std::to_string(SelLevel));
    setActive(FadePanel, true);
    if (GameObject* train = playerTrain()) train->setActive(false);
    if (SelLevel < int(LevelEnd_CutSc.size())) {
        const CutScene& ending = LevelEnd_CutSc[SelLevel];
        setActive(ending.Level_CutScene, true);
        invoke(ending.cutSceneTime, [this] { LevelComplete(); });
    } else {
        log().error(gameObject().path() + ": LevelEnd_CutSc has no entry for level " +
                    std::to_string(SelLevel) + "; the closing cut scene is skipped");
    }
    // Only the tracks are hidden here; LevelComplete switches off the whole level object. A test
    // run without a spawned level has no controller, and the step is skipped.
    if (LevelController* level = levelController(); level && level->Tracks)
        level->Tracks->gameObject().setActive(false);
    setActive(UIControlls, false);
    for (auto& heli : Helis) setActive(heli, false);
}

// Named after the level being played, which differs from the stored one after a fallback.
void GameManager::sendLevelEvent(const char* outcome) {
    // Losing level 3 sends "M1_LS3_Fail"; the number counts from 0, unlike the label on screen.
    sendAnalyticsEvent(world(), "M1_LS" + std::to_string(SelLevel) + outcome);
}

// ---- Pause, restart and leaving ----

void GameManager::PauseGame(bool pause) {
    // Pausing switches the trains and the level off and leaves the time scale alone. The level
    // goes last and comes back first, so the trains are not active without it.
    setActive(PausePanel, pause);
    if (pause) {
        setActive(TrainsParent, false);
        setActive(LevelObj, false);
    } else {
        setActive(LevelObj, true);
        setActive(TrainsParent, true);
        setTimeScale(1);
    }
}

// Does the same as PauseGame(false) except for PausePanel, which it leaves as it is.
void GameManager::Resume() {
    setTimeScale(1);
    setActive(LevelObj, true);
    setActive(TrainsParent, true);
}

// Loads no scene here, unlike Home and Next; it only puts up the loading panel.
void GameManager::Restart() {
    setTimeScale(1);
    setActive(LoadingPanel, true);
}

// Despite its name it moves no train: it takes the same path as Restart.
void GameManager::ResetTrainPos() {
    Restart();
}

void GameManager::Home() {
    setTimeScale(1);
    // Set before the load, so the menu scene finds it when it starts.
    MainMenuHandler::GoToModeSelection = true;
    require<engine::SceneManager>().loadScene(scenes::MainMenu);
}

void GameManager::Next() {
    setTimeScale(1);
    engine::SettingsStore& settings = store();
    // The level after the one played: a stored level that fell back to 0 goes on to 1.
    const int level = SelLevel + 1;
    // One transaction, so the level's coins, its Garage pay and the unlock are kept together or
    // not at all. The next level starts either way; its panels then say that progress is not being
    // saved.
    settings.transaction([&] {
        // After level 4 this stores 5; after level 9 the sum 10 is past lastLevel and 0 is stored.
        // It must be written before the scene loads, because awake of the new GameManager reads
        // this key.
        settings.setInt(keys::SelectedLevel, level > lastLevel ? 0 : level);
        const int unlocked = addInt(settings, keys::LevelsUnlocked, 1);
        addInt(settings, keys::Coins, 100);
        payWonLevel(settings);
        // The count has just gone up by one, so a career at 9 reaches 10 and is put back to 9
        // within the same transaction.
        if (unlocked > lastLevel) settings.setInt(keys::LevelsUnlocked, lastLevel);
    });
    require<engine::SceneManager>().loadScene(scenes::GamePlay);
}

void GameManager::RateUs() {
    require<engine::Platform>().openRatePage();
}

void GameManager::TrafficMode() {
    LevelSelection::CurrentTrafficLevel = 0;
    engine::SettingsStore& settings = store();
    // The mode opens with all three keys or none: a half-open mode would offer the panel again.
    // The offer ends a won level in place of Next, so the level's Garage pay goes with it.
    settings.transaction([&] {
        settings.setString(keys::Skybox, modes::Traffic);
        settings.setInt(keys::Mode(modes::Traffic), 1);
        settings.setInt(keys::CheckInSec, 1);
        payWonLevel(settings);
    });
    setActive(LoadingPanel_Traffic, true);
}

// CurCamera runs from 0 to 4 and wraps: 4 becomes 5, then 0. SetCamera is given no index, so the
// value is settled before the call.
void GameManager::ChangeCamera() {
    CurCamera += 1;
    if (CurCamera > 4) CurCamera = 0;
    if (CameraManager::instance) CameraManager::instance->SetCamera();
}

// ---- Helpers ----

float GameManager::accelerator() const {
    // A missing slider counts as no throttle, so update then gives the train an Accel of 0.
    return AccelSlider ? AccelSlider->value() : 0.0f;
}

void GameManager::setAccelerator(float value) {
    if (AccelSlider) AccelSlider->setValue(value);
}

// Train 1 is slot 0. The bounds test covers an empty list, where checkSelection's fallback to
// train 1 finds no slot and null is returned.
GameObject* GameManager::playerTrain() const {
    const int slot = SelTrain - 1;
    return slot >= 0 && slot < int(PlayerTrains.size()) ? PlayerTrains[slot].get() : nullptr;
}

LevelController* GameManager::levelController() const {
    return LevelObj ? LevelObj->getComponent<LevelController>() : nullptr;
}

// The panel itself is the pause state; there is no separate flag to keep in step with it.
bool GameManager::paused() const {
    return PausePanel && PausePanel->activeSelf();
}

// A reset rather than a hard stop, whose drag would stay until a brake release and leave the train
// crawling once the player drives on.
void GameManager::holdTrain() {
    // The slider goes to 0 first, since update would otherwise hand the old throttle to the train
    // again right after the reset.
    setAccelerator(0);
    if (trainController) trainController->ResetTrain();
}

void GameManager::showAccelHelp() {
    if (!AccelHelp) return;
    AccelHelp->setActive(true);
    // The first child has an active state of its own, so it is switched on along with its parent.
    if (GameObject* hand = AccelHelp->child(0)) hand->setActive(true);
}

void GameManager::showBrakeHelp() {
    if (BrakeHelpEnd) BrakeHelpEnd->setActive(true);
    setTimeScale(0);
}

void GameManager::setTimeScale(float scale) {
    // Changes the time of the whole world, not just this component's.
    world().time().setTimeScale(scale);
}

engine::SettingsStore& GameManager::store() const {
    return storeOf(*this);
}

// ---- Description ----

TRACKSIDE_COMPONENT(GameManager) {
    // These strings are the names by which data refers to the fields, so odd spellings such as
    // "LevelSucces" have to stay unless the data changes with them.
    t.field("isTestMode", &GameManager::isTestMode);
    t.field("SpawnLevel", &GameManager::SpawnLevel);
    t.field("skipCutScene", &GameManager::skipCutScene);
    t.field("TestLevel", &GameManager::TestLevel);
    t.field("TestTrain", &GameManager::TestTrain);
    t.field("levels", &GameManager::levels);
    t.field("LevelCutScenes", &GameManager::LevelCutScenes);
    t.field("LevelEnd_CutSc", &GameManager::LevelEnd_CutSc);
    t.field("LevelPositions", &GameManager::LevelPositions);
    t.field("AllLevelsObjectives", &GameManager::AllLevelsObjectives);
    t.field("TotalStations", &GameManager::TotalStations);
    t.field("TrainsParent", &GameManager::TrainsParent);
    t.field("PlayerTrains", &GameManager::PlayerTrains);
    t.field("LuggageTrain", &GameManager::LuggageTrain);
    t.field("OilTrain", &GameManager::OilTrain);
    t.field("Helis", &GameManager::Helis);
    t.field("Desert", &GameManager::Desert);
    t.field("Jungle", &GameManager::Jungle);
    t.field("City", &GameManager::City);
    t.field("skyBoxDesert", &GameManager::skyBoxDesert);
    t.field("skyBoxJungle", &GameManager::skyBoxJungle);
    t.field("skyBoxCity", &GameManager::skyBoxCity);
    t.field("UIControlls", &GameManager::UIControlls);
    t.field("AccelSlider", &GameManager::AccelSlider);
    t.field("fillerRace", &GameManager::fillerRace);
    t.field("SpeedText", &GameManager::SpeedText);
    t.field("SpeedText2", &GameManager::SpeedText2);
    t.field("XPText", &GameManager::XPText);
    t.field("SpeedLimitText", &GameManager::SpeedLimitText);
    t.field("LevelNumTxt", &GameManager::LevelNumTxt);
    t.field("NoteTextPop", &GameManager::NoteTextPop);
    t.field("ObjectiveObj", &GameManager::ObjectiveObj);
    t.field("UiHideOnStart", &GameManager::UiHideOnStart);
    t.field("DoorsButtons", &GameManager::DoorsButtons);
    t.field("OpenDoorAtStationButton", &GameManager::OpenDoorAtStationButton);
    t.field("LifePanel", &GameManager::LifePanel);
    t.field("FadePanel", &GameManager::FadePanel);
    t.field("PausePanel", &GameManager::PausePanel);
    t.field("levelFailed", &GameManager::levelFailed);
    t.field("LevelSucces", &GameManager::LevelSucces);
    t.field("RateUsPanel", &GameManager::RateUsPanel);
    t.field("UnlockSecMPanel", &GameManager::UnlockSecMPanel);
    t.field("LoadingPanel", &GameManager::LoadingPanel);
    t.field("LoadingPanel_Traffic", &GameManager::LoadingPanel_Traffic);
    t.field("AccelHelp", &GameManager::AccelHelp);
    t.field("DoorOpenHelp", &GameManager::DoorOpenHelp);
    t.field("DoorCloseHelp", &GameManager::DoorCloseHelp);
    t.field("CamRotateHelp", &GameManager::CamRotateHelp);
    t.field("PinchHelp", &GameManager::PinchHelp);
    t.field("CamHelp", &GameManager::CamHelp);
    t.field("SignalHelp", &GameManager::SignalHelp);
    t.field("LeftTurnHelp", &GameManager::LeftTurnHelp);
    t.field("BrakeHelpEnd", &GameManager::BrakeHelpEnd);
    t.field("HornZoneHelp", &GameManager::HornZoneHelp);
    t.field("SpeedLow", &GameManager::SpeedLow);
    t.field("lefthelp", &GameManager::lefthelp);
    t.field("righthelp", &GameManager::righthelp);
    t.field("right", &GameManager::right);
    t.field("left", &GameManager::left);
    t.field("rightUper", &GameManager::rightUper);
    t.field("LeftUper", &GameManager::LeftUper);
    t.field("LeftIndicator", &GameManager::LeftIndicator);
    t.field("RightIndicator", &GameManager::RightIndicator);
    t.field("GAmePlayMusic", &GameManager::GAmePlayMusic);
    t.field("SoundSource", &GameManager::SoundSource);
    t.field("HornClip", &GameManager::HornClip);
    t.field("BrakeClip", &GameManager::BrakeClip);
    t.field("AccidentSound", &GameManager::AccidentSound);
    t.field("CurSpeedLimit", &GameManager::CurSpeedLimit);

    // Operations are called by name from outside, for example by buttons. The timers in this code
    // call the methods directly and do not depend on these names.
    t.op("TrainOn", &GameManager::TrainOn);
    t.op("JustOff", &GameManager::JustOff);
    t.op("TrainControlOn", &GameManager::TrainControlOn);
    t.op("DelayStart", &GameManager::DelayStart);
    t.op("PassengerCam", &GameManager::PassengerCam);
    t.op("ShowDoorsCloseButton", &GameManager::ShowDoorsCloseButton);
    t.op("ShowDoorsOpenButton", &GameManager::ShowDoorsOpenButton);
    t.op("ShowDoorOpenButton", &GameManager::ShowDoorOpenButton);
    t.op("DummyDoorOpen", &GameManager::DummyDoorOpen);
    t.op("StabilizeTrain", &GameManager::StabilizeTrain);
    t.op("RespawnPop", &GameManager::RespawnPop);
    t.op("neutral", &GameManager::neutral);
    t.op("ShowFullUI", &GameManager::ShowFullUI);
    t.op("CameraActionFinished", &GameManager::CameraActionFinished);
    t.op("SliderValueChange", &GameManager::SliderValueChange);
    t.op("HornButton", &GameManager::HornButton);
    t.op("BrakeSound", &GameManager::BrakeSound);
    t.op("Brake", &GameManager::Brake);
    t.op("ToggeleReverse", &GameManager::ToggeleReverse);
    t.op("OpenDoors", &GameManager::OpenDoors);
    t.op("CloseDoors", &GameManager::CloseDoors);
    t.op("OpenDoorAtStation", &GameManager::OpenDoorAtStation);
    t.op("ChangeCamera", &GameManager::ChangeCamera);
    t.op("PauseGame", &GameManager::PauseGame);
    t.op("Resume", &GameManager::Resume);
    t.op("Restart", &GameManager::Restart);
    t.op("Home", &GameManager::Home);
    t.op("Next", &GameManager::Next);
    t.op("RateUs", &GameManager::RateUs);
    t.op("TrafficMode", &GameManager::TrafficMode);
    t.op("RespawnTrain", &GameManager::RespawnTrain);
    t.op("TakeTurn", &GameManager::TakeTurn);
    t.op("AddXP", &GameManager::AddXP);
    t.op("StationReached", &GameManager::StationReached);
    t.op("ShowLeftTurnIndicator", &GameManager::ShowLeftTurnIndicator);
    t.op("ShowRightTurnIndicator", &GameManager::ShowRightTurnIndicator);
    t.op("HideIndicators", &GameManager::HideIndicators);
    t.op("ShowLifePanel", &GameManager::ShowLifePanel);
    t.op("WashTrainCity", &GameManager::WashTrainCity);
    t.op("LevelComplete", &GameManager::LevelComplete);
    t.op("LevelFail", &GameManager::LevelFail);
    t.op("ResetTrainPos", &GameManager::ResetTrainPos);
    t.op("TrainCrash", &GameManager::TrainCrash);

    // Failures are collected without stopping at the first, so one check lists all that is wrong
    // with the component. Test selections are examined only in test mode.
    t.rule([](const GameManager& g, engine::RuleReport& r) {
        const std::size_t count = g.levels.size();
        if (count == 0) r.fail("levels", "must hold one template per level");
        if (count > std::size_t(lastLevel + 1))
            r.fail("levels", "holds " + std::to_string(count) + " levels; the career has levels " +
                                 range(0, lastLevel));
        for (std::size_t i = 0; i < count; ++i)
            if (!g.levels[i]) r.fail("levels", "entry " + std::to_string(i) + " has no template");
        // These lists are indexed by level number, so a shorter one would leave later levels
        // without their entry. With 10 levels and 9 positions the report reads "must have one
        // entry per level (10 levels, 9 entries)".
        const auto sameCount = [&](const char* field, std::size_t n) {
            if (n != count)
                r.fail(field, "must have one entry per level (" + std::to_string(count) + " levels, " +
                                  std::to_string(n) + " entries)");
        };
        sameCount("LevelCutScenes", g.LevelCutScenes.size());
        sameCount("LevelEnd_CutSc", g.LevelEnd_CutSc.size());
        sameCount("LevelPositions", g.LevelPositions.size());
        sameCount("AllLevelsObjectives", g.AllLevelsObjectives.size());
        if (g.PlayerTrains.size() != std::size_t(Train_Selection::TrainCount))
            r.fail("PlayerTrains", "must hold one train per selectable train (" +
                                       std::to_string(Train_Selection::TrainCount) + " trains, " +
                                       std::to_string(g.PlayerTrains.size()) + " entries)");
        for (std::size_t i = 0; i < g.PlayerTrains.size(); ++i)
            if (!g.PlayerTrains[i]) r.fail("PlayerTrains", "entry " + std::to_string(i) + " names no train");
        // TestLevel counts from 0 and TestTrain from 1, as in checkSelection. This rule asks for
        // an existing level even when SpawnLevel is off, which checkSelection lets pass.
        if (g.isTestMode && (g.TestLevel < 0 || g.TestLevel >= int(count)))
            r.fail("TestLevel", "must name a level that exists (" + range(0, int(count) - 1) + ")");
        if (g.isTestMode && (g.TestTrain < 1 || g.TestTrain > int(g.PlayerTrains.size())))
            r.fail("TestTrain",
                   "must name a train that exists (" + range(1, int(g.PlayerTrains.size())) + ")");
        if (g.DoorsButtons.size() != 2)
            r.fail("DoorsButtons", "must hold the open-doors and the close-doors button");
        // With 0, the comparison in CameraActionFinished would hold before any stop was counted,
        // and the boarding buttons would not appear.
        if (g.TotalStations < 1) r.fail("TotalStations", "must be at least 1");
    });
}

}  // namespace game
