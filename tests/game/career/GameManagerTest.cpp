/*
 * Drives a GameManager through career levels in a small simulated world and checks what the player
 * would see, what the train hears and what is stored afterwards. The fixture fills an inactive
 * controller in build(), a test may then change its fields, and start() stores the level number,
 * activates the controller and steps one frame. From there the tests call the controller's methods
 * directly, step time forward at 60 frames a second, and read panels, settings, the time scale and
 * the world's log. The tests at the end take another route: they load a JSON scene made by
 * CareerScene.h and check the errors the loader reports for the controller's fields.
 */
#include "game/career/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CareerScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "game/career/LevelController.h"
#include "game/career/ObjectiveDisplay.h"
#include "game/career/TrainController.h"
#include "game/economy/LevelSelection.h"
#include "game/level/DrivingLevel.h"
#include "game/level/PlayedLevel.h"
#include "game/rail/TrackCart.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"
#include "support/AnalyticsReady.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

namespace careertest {

// Hears the messages the controller sends to the player's train.
class TrainMessages : public engine::Component {
public:
    // Keeps the messages in order of arrival. Tests compare the whole list, so a repeated, extra
    // or misplaced message fails them as well as a lost one.
    std::vector<std::string> heard;
    void StepIn() { heard.push_back("StepIn"); }
    void StepOut() { heard.push_back("StepOut"); }
    void Reposition() { heard.push_back("Reposition"); }
    void OpenDoor() { heard.push_back("OpenDoor"); }
    void CloseDoor() { heard.push_back("CloseDoor"); }
};

// Exposes each handler under the same string that it records, so a list in a test reads as the
// sequence of message names.
TRACKSIDE_COMPONENT(TrainMessages) {
    t.op("StepIn", &TrainMessages::StepIn);
    t.op("StepOut", &TrainMessages::StepOut);
    t.op("Reposition", &TrainMessages::Reposition);
    t.op("OpenDoor", &TrainMessages::OpenDoor);
    t.op("CloseDoor", &TrainMessages::CloseDoor);
}

}  // namespace careertest

namespace {

using engine::GameObject;
using game::GameManager;
using testing::ElementsAre;
using testsupport::stepFrames;
namespace keys = game::keys;

// Adds half a frame before the cast because int() cuts off the fraction: 4.1 s gives 246 frames
// even if the float product lands slightly under 246. Meant for times that are not negative.
constexpr int secondsToFrames(float seconds) {
    return int(seconds * 60 + 0.5f);
}

// A "GamePlay" scene built in code: the controller with ten level templates, five trains, the
// panels, door buttons and help overlays it switches, and a scene manager over two empty scenes.
class CareerLevel : public testing::Test {
protected:
    // Puts the services into the world before a test builds a controller, so they are there when
    // it goes live. The two scene files are empty but must exist, because Home() leads to MainMenu
    // and Next() to GamePlay.
    CareerLevel() {
        std::filesystem::create_directories(content / "scenes");
        content.write("scenes/MainMenu.json", R"({ "objects": [] })");
        content.write("scenes/GamePlay.json", R"({ "objects": [] })");
        world.setService<engine::SettingsStore>(&store);
        engine::Platform::install(world);
        engine::RenderSettings::install(world);
        engine::Tweens::install(world);
        testsupport::readyAnalytics(world);
        engine::SceneManager::install(world, content.path(), {"MainMenu", "GamePlay"});
        // Stored train numbers count from 1 while stored level numbers count from 0, so train 1 is
        // PlayerTrains[0].
        store.setInt(keys::SelectedTrain, 1);
        // These two are static and outlive a test, so each test resets them. The 5 differs from
        // the 0 that TrafficMode() writes, which makes that write visible.
        game::MainMenuHandler::GoToModeSelection = false;
        game::LevelSelection::CurrentTrafficLevel = 5;
    }

    // Starts switched off, so a test that later finds the panel on knows that something turned it
    // on.
    GameObject& panel(const std::string& name) {
        GameObject& o = world.create(name);
        o.setActive(false);
        return o;
    }

    // The controller object, filled but not yet live; start() brings it live.
    GameManager& build(int levelCount = 10) {
        // The holder is switched off before the controller is added, so the controller does not
        // start on half-filled fields. Tests rely on this gap between build() and start() to set
        // cut scenes, stations and template options.
        holder = &world.create("GameManager");
        holder->setActive(false);
        holder->addComponent<engine::AudioSource>().playOnAwake = false;
        gm = &holder->addComponent<GameManager>();
        trainsParent = &world.create("Trains");
        gm->TrainsParent = trainsParent;
        for (int n = 1; n <= 5; ++n) {
            GameObject& train = world.create("Train" + std::to_string(n), trainsParent);
            train.addComponent<game::TrainController>();
            train.addComponent<careertest::TrainMessages>();
            gm->PlayerTrains.push_back(&train);
        }
        // Adds one entry to each per-level array for every level, which keeps their lengths equal.
        // The scene loader demands the same of real content, as the CareerLevelArrays cases show.
        for (int level = 0; level < levelCount; ++level) {
            auto root = std::make_unique<GameObject>("Level" + std::to_string(level));
            // The pointer is taken before root is moved away. Moving a unique_ptr leaves the
            // object where it is, so the pointer stays good for as long as the controller keeps
            // the template.
            templates.push_back(&root->addComponent<game::LevelController>());
            gm->levels.push_back({"Level" + std::to_string(level), std::move(root)});
            gm->LevelCutScenes.push_back({});
            gm->LevelEnd_CutSc.push_back({});
            GameObject& pose = world.create("Pose" + std::to_string(level));
            // The x coordinate equals the level index, so a train's position tells which pose was
            // used: a train at (4, 0, 0) was placed for level 4.
            pose.transform.setPosition({float(level), 0, 0});
            gm->LevelPositions.push_back(&pose);
            gm->AllLevelsObjectives.push_back("Objective " + std::to_string(level));
        }
        GameObject& slider = world.create("AccelSlider");
        gm->AccelSlider = &slider.addComponent<engine::Slider>();
        gm->fillerRace = &world.create("Filler").addComponent<engine::Image>();
        gm->SpeedText = &world.create("Speed").addComponent<engine::Text>();
        gm->XPText = &world.create("XP").addComponent<engine::Text>();
        gm->LevelNumTxt = &world.create("LevelNum").addComponent<engine::Text>();
        gm->NoteTextPop = &panel("Note").addComponent<engine::Text>();
        gm->ObjectiveObj = &panel("Objective").addComponent<game::ObjectiveDisplay>();
        gm->UIControlls = &world.create("Controls");
        gm->UiHideOnStart = &panel("UiHideOnStart");
        // The order matters: index 0 is the open-doors button and index 1 the close-doors button,
        // and the tests address them by index.
        gm->DoorsButtons = {&panel("OpenDoors"), &panel("CloseDoors")};
        gm->OpenDoorAtStationButton = &panel("OpenDoorAtStation");
        // Each field gets an object of its own. They share the name "Panel", so tests have to tell
        // them apart by field and not by name.
        for (auto* field : {&gm->LifePanel,       &gm->FadePanel,     &gm->PausePanel,
                            &gm->levelFailed,     &gm->LevelSucces,   &gm->RateUsPanel,
                            &gm->UnlockSecMPanel, &gm->LoadingPanel,  &gm->LoadingPanel_Traffic,
                            &gm->AccelHelp,       &gm->DoorOpenHelp,  &gm->DoorCloseHelp,
                            &gm->lefthelp,        &gm->righthelp,     &gm->left,
                            &gm->LeftUper,        &gm->right,         &gm->rightUper,
                            &gm->LeftIndicator,   &gm->RightIndicator})
            *field = &panel("Panel");
        gm->HornClip = "horn";
        gm->BrakeClip = "brake";
        return *gm;
    }

    // Stores the level before activation because the controller reads it when it goes live. If the
    // test has already called build(), levelCount is ignored and the existing controller is used.
    // The one frame lets the start work finish before the test looks.
    GameManager& start(int storedLevel, int levelCount = 10) {
        store.setInt(keys::SelectedLevel, storedLevel);
        if (!gm) build(levelCount);
        holder->setActive(true);
        stepFrames(world, 1);
        return *gm;
    }

    // An empty reference counts as inactive, so a check that something is off also passes when the
    // field was not set.
    bool active(const engine::Ref<GameObject>& o) const { return o && o->activeSelf(); }
    float timeScale() const { return world.time().timeScale(); }
    void run(float seconds) { stepFrames(world, secondsToFrames(seconds)); }
    // Takes the train number from 1, so heardByTrain(1) reads PlayerTrains[0]. It works for the
    // five trains of build(), which carry a TrainMessages; a special train added by a test has
    // none unless the test adds it.
    std::vector<std::string> heardByTrain(int n) const {
        return gm->PlayerTrains[n - 1]->getComponent<careertest::TrainMessages>()->heard;
    }
    // Counts events by their log lines, which carry the prefix "Analytics: ". Counting, where a
    // plain search would do for presence, also catches an event sent twice.
    std::size_t events(const std::string& name) { return world.log().count("Analytics: " + name); }

    testsupport::ScratchDirectory content;
    engine::Screen screen;  // 1280 x 720, for the tests that tap on a canvas
    engine::World world;
    engine::MemorySettings store;
    GameObject* holder = nullptr;
    GameObject* trainsParent = nullptr;
    GameManager* gm = nullptr;
    // The LevelController of each level template, for the options a test sets.
    std::vector<game::LevelController*> templates;
};

// ---- Creation and start ----

TEST_F(CareerLevel, StartsTheStoredLevelWithTheStoredTrainAtItsPose) {
    // Train 3 is neither the fixture's default nor the fallback, so finding it active proves that
    // the stored number was read.
    store.setInt(keys::SelectedTrain, 3);
    GameManager& level = start(4);
    EXPECT_EQ(GameManager::instance, &level);
    EXPECT_EQ(level.SelLevel, 4);
    EXPECT_EQ(level.SelTrain, 3);
    EXPECT_EQ(level.LevelNum, 4);
    ASSERT_TRUE(level.LevelObj);
    EXPECT_EQ(level.LevelObj->name, "Level4");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(active(level.PlayerTrains[n - 1]), n == 3) << "train " << n;
    EXPECT_EQ(level.PlayerTrains[2]->transform.position(), engine::Vec3(4, 0, 0));
    EXPECT_EQ(level.trainController.get(), level.PlayerTrains[2]->getComponent<game::TrainController>());
    EXPECT_TRUE(active(&level.ObjectiveObj->gameObject()));
    EXPECT_EQ(level.ObjectiveObj->Objective, "Objective 4");
    // The text shown to the player counts from 1, so index 4 reads "Level 5", while the event
    // below keeps the index and says M1_LS4.
    EXPECT_EQ(level.LevelNumTxt->text, "Level 5");
    EXPECT_EQ(level.XPText->text, "0");
    EXPECT_EQ(events("M1_LS4_Start"), 1u);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

// One stored pair of numbers with the outcome expected from it. levelCount is how many levels are
// built, so the valid indices are 0 to levelCount - 1; the trains are five in each case.
struct BadSelection {
    const char* what;
    int level, train, levelCount;
    // What is played instead.
    int playedLevel, playedTrain;
    // The text after the "GameManager: " prefix, compared in full.
    const char* error;
};

class CareerLevelBadSelection : public CareerLevel, public testing::WithParamInterface<BadSelection> {};

// Each stored value falls back on its own, and the level's events name the level played.
TEST_P(CareerLevelBadSelection, FallsBackOnTheBadValueAloneAfterOneError) {
    const BadSelection& bad = GetParam();
    store.setInt(keys::SelectedTrain, bad.train);
    GameManager& level = start(bad.level, bad.levelCount);
    EXPECT_EQ(level.SelLevel, bad.playedLevel);
    EXPECT_EQ(level.LevelNum, bad.playedLevel);
    EXPECT_EQ(level.SelTrain, bad.playedTrain);
    ASSERT_TRUE(level.LevelObj);
    EXPECT_EQ(level.LevelObj->name, "Level" + std::to_string(bad.playedLevel));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(active(level.PlayerTrains[n - 1]), n == bad.playedTrain) << "train " << n;
    // The pose follows the level played and not the stored one: with stored level 3 of three,
    // train 4 stands at x = 0.
    EXPECT_EQ(level.PlayerTrains[bad.playedTrain - 1]->transform.position(),
              engine::Vec3(float(bad.playedLevel), 0, 0));
    EXPECT_EQ(level.LevelNumTxt->text, "Level " + std::to_string(bad.playedLevel + 1));
    EXPECT_EQ(events("M1_LS" + std::to_string(bad.playedLevel) + "_Start"), 1u);
    // When just the train number is bad, the stored and the played level are the same and its
    // start event is expected once, so the zero check applies to a replaced level alone.
    if (bad.level != bad.playedLevel) {
        EXPECT_EQ(events("M1_LS" + std::to_string(bad.level) + "_Start"), 0u);
    }
    // One error is expected even when both numbers are bad; the two complaints are then joined in
    // a single line. With the count pinned to one, the loop below can pick up no other error.
    ASSERT_EQ(world.log().errorCount(), 1u);
    std::string error;
    for (const auto& line : world.log().lines())
        if (line.level == engine::LogLevel::Error) error = line.text;
    EXPECT_EQ(error, std::string("GameManager: ") + bad.error);
}

// The cases sit at and beyond the edges of both ranges. With three levels, 3 is the first index
// without an entry, and -1 lies just below the range. For trains, 0 and 6 enclose the valid 1 to
// 5. A bad level becomes 0 and a bad train becomes 1, while the other number is kept: stored level
// 3 with train 4 plays level 0 with train 4.
INSTANTIATE_TEST_SUITE_P(
    StoredNumbers, CareerLevelBadSelection,
    testing::Values(
        BadSelection{"LevelNotBuiltYet", 3, 4, 3, 0, 4,
                     "stored level 3 has no entry (levels 0..2); playing level 0"},
        BadSelection{"NegativeLevel", -1, 2, 3, 0, 2,
                     "stored level -1 has no entry (levels 0..2); playing level 0"},
        BadSelection{"TrainNeverStored", 2, 0, 3, 2, 1,
                     "stored train 0 has no entry (trains 1..5); playing train 1"},
        BadSelection{"TrainBeyondTheShop", 1, 6, 3, 1, 1,
                     "stored train 6 has no entry (trains 1..5); playing train 1"},
        BadSelection{
            "Both", 12, 9, 10, 0, 1,
            "stored level 12 has no entry (levels 0..9) and stored train 9 has no entry (trains 1..5); "
            "playing level 0 with train 1"}),
    [](const auto& p) { return std::string(p.param.what); });

// The end of a level played after a fallback is reported under the level played.
TEST_F(CareerLevel, OutcomeEventsNameTheLevelPlayedAfterAFallback) {
    // Ten levels are built, so 99 has no entry and level 0 is played. The success event must
    // follow that choice, just as the start event does.
    GameManager& level = start(99);
    level.LevelComplete();
    EXPECT_EQ(events("M1_LS0_Success"), 1u);
    EXPECT_EQ(events("M1_LS99_Success"), 0u);
}

TEST_F(CareerLevel, OpeningCutSceneHoldsTheTrainBackUntilItsTimeIsUp) {
    build();
    GameObject& cut = panel("CutScene");
    // Has to be set before start(), because the opening cut scene begins as the level goes live.
    gm->LevelCutScenes[2] = {3.0f, &cut};
    GameObject& waiting = world.create("Waiting");
    start(2);
    // Set after start() because levelController() belongs to the level now being played. The
    // hand-over at the end of the cut scene is expected to switch this object off.
    gm->levelController()->PassengersOnStation = &waiting;

    EXPECT_TRUE(cut.activeSelf());
    EXPECT_FALSE(active(gm->PlayerTrains[0]));
    // The train is placed at its pose while it is still switched off, so it appears in the right
    // spot when the cut scene ends.
    EXPECT_EQ(gm->PlayerTrains[0]->transform.position(), engine::Vec3(2, 0, 0));
    EXPECT_FALSE(active(gm->UIControlls));
    EXPECT_FALSE(active(&gm->ObjectiveObj->gameObject()));

    run(3.0f);
    EXPECT_TRUE(active(gm->PlayerTrains[0]));
    EXPECT_FALSE(cut.activeSelf());
    EXPECT_FALSE(waiting.activeSelf());
    EXPECT_TRUE(active(gm->FadePanel));
    EXPECT_TRUE(active(&gm->ObjectiveObj->gameObject()));
    // The objective shown at the hand-over goes away by itself within these six seconds.
    run(6.0f);
    EXPECT_FALSE(active(&gm->ObjectiveObj->gameObject()));
}

TEST_F(CareerLevel, SkipCutSceneStartsDrivingAtOnce) {
    build();
    GameObject& cut = panel("CutScene");
    gm->LevelCutScenes[0] = {3.0f, &cut};
    // The entry still asks for three seconds, so a train that is active after the single frame of
    // start() shows that the flag wins over the entry.
    gm->skipCutScene = true;
    start(0);
    EXPECT_FALSE(cut.activeSelf());
    EXPECT_TRUE(active(gm->PlayerTrains[0]));
}

TEST_F(CareerLevel, SpecialTrainOfTheLevelIsDrivenWhicheverTrainWasSelected) {
    build();
    // Lies under the trains' parent like the ordinary trains and starts switched off, so the
    // controller itself must turn it on.
    GameObject& luggage = world.create("LuggageTrain", trainsParent);
    luggage.setActive(false);
    gm->LuggageTrain = &luggage;
    // The option goes on the template before start(), because the level that is played comes from
    // it. The stored train 4 is valid and has to give way.
    templates[1]->LuggageTrain = true;
    store.setInt(keys::SelectedTrain, 4);
    start(1);
    EXPECT_TRUE(gm->LuggageTrainChk);
    EXPECT_EQ(gm->playerTrain(), &luggage);
    EXPECT_TRUE(luggage.activeSelf());
    EXPECT_EQ(luggage.transform.position(), engine::Vec3(1, 0, 0));
}

// ---- Driving ----

TEST_F(CareerLevel, AcceleratorFeedsTheTrainHalvedInReverse) {
    GameManager& level = start(0);
    level.AccelSlider->setValue(0.8f);
    // The slider is read once per frame, so a change reaches the train after a step and not at the
    // setValue() call.
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.trainController->Accel, 0.8f);
    EXPECT_FLOAT_EQ(level.fillerRace->fillAmount(), 0.8f);
    level.ToggeleReverse();
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.trainController->Accel, 0.4f);
    level.ToggeleReverse();
    stepFrames(world, 1);
    // Back at 0.8 after the second toggle: the halving is worked out from the slider each frame,
    // 0.8 to 0.4, and does not pile up in the stored value.
    EXPECT_FLOAT_EQ(level.trainController->Accel, 0.8f);
}

TEST_F(CareerLevel, BrakeHoldsTheSliderAtMostAtOneTenthAndClearsTheSpeedSignAfterItsTimer) {
    GameManager& level = start(0);
    level.AccelSlider->setValue(0.9f);
    level.SliderValueChange();
    EXPECT_TRUE(level.SpeedIndi);
    // The brake is a cap applied each frame and not a fixed setting: 0.9 is pulled down to 0.1,
    // while 0.05 is already below the cap and stays.
    level.Brake(true);
    EXPECT_TRUE(level.trainController->Braking);
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.AccelSlider->value(), 0.1f);
    level.AccelSlider->setValue(0.05f);
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.AccelSlider->value(), 0.05f);

    level.Brake(false);
    EXPECT_FLOAT_EQ(level.tim, 2.0f);
    level.AccelSlider->setValue(0.7f);
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.AccelSlider->value(), 0.7f) << "released, the slider is free again";

    // Held again with the timer still set: the sign goes only when the timer has run down.
    level.SliderValueChange();
    level.Brake(true);
    // Set after the press so that the press cannot overwrite it. The two runs enclose the half
    // second: at 0.4 s the sign is still up, at 0.6 s it is gone.
    level.tim = 0.5f;
    run(0.4f);
    EXPECT_TRUE(level.SpeedIndi);
    run(0.2f);
    EXPECT_FALSE(level.SpeedIndi);
}

TEST_F(CareerLevel, SpeedShownIsTheTrainSpeedEitherWay) {
    GameManager& level = start(0);
    // A negative speed stands for driving backwards. The sign is dropped for the text alone;
    // TrainSpeed must keep it for whoever reads the direction.
    for (const int speed : {57, -57}) {
        level.TrainSpeed = speed;
        stepFrames(world, 1);
        EXPECT_EQ(level.SpeedText->text, "57") << speed;
        EXPECT_EQ(level.TrainSpeed, speed) << "the level keeps the sign";
    }
}

TEST_F(CareerLevel, AddXPNeverGoesBelowZero) {
    GameManager& level = start(0);
    const struct {
        // The steps build on each other, which shows that the floor is applied to the stored total
        // and not just to the text. 30 - 50 is held at 0, so adding 100 gives 100 and not 80.
        int add, expected;
    } steps[] = {{30, 30}, {-50, 0}, {100, 100}, {-1000, 0}, {-5, 0}, {25, 25}};
    for (const auto& step : steps) {
        level.AddXP(step.add);
        EXPECT_EQ(level.LevelXP, step.expected) << "after adding " << step.add;
        EXPECT_EQ(level.XPText->text, std::to_string(step.expected));
    }
}

TEST_F(CareerLevel, BrakeSoundReplacesTheHornWhileTheHornFlagStaysUntilRelease) {
    GameManager& level = start(0);
    // Horn and brake share one SoundSource, so starting one replaces the clip of the other. The
    // loop flag has to change with it: the horn sounds for as long as it is held, the brake clip
    // plays once.
    level.HornButton(true);
    EXPECT_TRUE(level.HornOn);
    EXPECT_EQ(level.SoundSource->clip, "horn");
    EXPECT_TRUE(level.SoundSource->loop);
    level.BrakeSound(true);
    EXPECT_EQ(level.SoundSource->clip, "brake");
    EXPECT_FALSE(level.SoundSource->loop);
    EXPECT_TRUE(level.HornOn);
    level.HornButton(false);
    EXPECT_FALSE(level.HornOn);
}

TEST_F(CareerLevel, TurnArrowsShowTheChoiceAndEachChoiceClearsThemTenSecondsLater) {
    GameManager& level = start(0);
    level.TakeTurn(true);
    EXPECT_TRUE(world.log().contains("TakeTurn True"));
    EXPECT_TRUE(level.LeftTurn);
    EXPECT_TRUE(active(level.left) && active(level.LeftUper));
    EXPECT_FALSE(active(level.right) || active(level.rightUper));
    // The second choice falls inside the ten seconds of the first, so two delayed resets are
    // pending at once.
    run(6.0f);
    level.TakeTurn(false);
    EXPECT_TRUE(world.log().contains("TakeTurn False"));
    EXPECT_TRUE(active(level.right) && active(level.rightUper));
    // Now 10.1 s after the first choice and 4.1 s after the second. A new choice does not cancel
    // the earlier reset, so the arrows of the second go out early.
    run(4.1f);  // the first choice's neutral, although a newer choice is showing
    for (auto* arrow : {&level.left, &level.LeftUper, &level.right, &level.rightUper})
        EXPECT_FALSE(active(*arrow));
    EXPECT_FALSE(level.LeftTurn);
}

TEST_F(CareerLevel, TurnIndicatorsPauseWithTheirHelp) {
    GameManager& level = start(0);
    level.ShowLeftTurnIndicator();
    EXPECT_TRUE(active(level.LeftIndicator) && active(level.lefthelp));
    // Showing an arrow with its help stops the clock, so run() would not move anything timed by
    // the game clock from here on.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    level.ShowRightTurnIndicator();
    EXPECT_TRUE(active(level.RightIndicator) && active(level.righthelp));
    // The two arrows exclude each other: asking for the right one takes the left one down.
    EXPECT_FALSE(active(level.LeftIndicator));
    level.HideIndicators();
    EXPECT_FALSE(active(level.LeftIndicator) || active(level.RightIndicator));
}

TEST_F(CareerLevel, ChangeCameraCyclesThroughFiveCameras) {
    GameManager& level = start(0);
    std::vector<int> seen;
    // Six calls, because the fifth shows the wrap from 4 to 0 and the sixth shows that counting
    // goes on from there.
    for (int i = 0; i < 6; ++i) {
        level.ChangeCamera();
        seen.push_back(level.CurCamera);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 0, 1));
}

TEST_F(CareerLevel, PopUpShowsForOneSecondInItsColour) {
    GameManager& level = start(0);
    level.ShowtextPop("Nice", true);
    EXPECT_TRUE(active(&level.NoteTextPop->gameObject()));
    EXPECT_EQ(level.NoteTextPop->text, "Nice");
    // The second argument picks the colour: true gives white for good news, false gives red.
    EXPECT_EQ(level.NoteTextPop->color, engine::Color::white());
    run(0.5f);
    level.ShowtextPop("Missed", false);  // replaces the running one and gets its own second
    EXPECT_EQ(level.NoteTextPop->color, engine::Color::red());
    // Now 1.2 s after the first pop-up but 0.7 s into the second. Had the first one's timer
    // survived, the note would be gone by now.
    run(0.7f);
    EXPECT_TRUE(active(&level.NoteTextPop->gameObject()));
    // Brings the second pop-up to 1.05 s, just past its own second.
    run(0.35f);
    EXPECT_FALSE(active(&level.NoteTextPop->gameObject()));
}

// A copy of the live controller starts without the original's pop-up: its own pop-up cannot stop
// the original's, which still hides the note after its one second.
TEST_F(CareerLevel, ACopysPopUpLeavesTheOriginalsPopUpRunning) {
    GameManager& level = start(0);
    level.ShowtextPop("Nice", true);
    run(0.5f);
    GameObject& copyObject = world.instantiate(level.gameObject());
    copyObject.getComponent<GameManager>()->ShowtextPop("Copy", true);
    // The original's pop-up is now 1.05 s old and the copy's 0.55 s. The copy's timer cannot have
    // run out yet, so the hiding must come from the original's.
    run(0.55f);
    EXPECT_FALSE(active(&level.NoteTextPop->gameObject())) << "the original's second is over";
}

TEST_F(CareerLevel, PopUpRisesFromTheCentreOfTheScreen) {
    engine::Tweens::install(world);
    build();
    auto& rect = gm->NoteTextPop->gameObject().addComponent<engine::RectTransform>();
    // Starts away from the centre, so that the jump to (0, 0) at the call can be seen.
    rect.setAnchoredPosition({40, 320});
    GameManager& level = start(0);
    level.ShowtextPop("Horn Zone XP : +100XP", true);
    EXPECT_EQ(rect.anchoredPosition, engine::Vec2(0, 0));
    run(0.5f);
    // Halfway through its second the note has passed half of its 500 units, so it rises fast at
    // first and slows down towards the end.
    EXPECT_GT(rect.anchoredPosition.y, 250.0f);
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f);
    // Checked at 0.95 s, shortly before the note is hidden, which is why the height has a
    // tolerance of 40.
    run(0.45f);
    EXPECT_NEAR(rect.anchoredPosition.y, 500.0f, 40.0f);
}

// ---- Hand-over and station sequence ----

TEST_F(CareerLevel, HandOverStartsAtFullThrottleWhenTheLevelShowsFullControls) {
    build();
    // Read from the template's copy of the options, so it has to be set before start().
    templates[0]->ShowFullControls = true;
    GameManager& level = start(0);
    // Switched off by the test so that their return can be seen. The throttle jumps to full on the
    // next frame, but the controls follow about half a second later.
    level.UIControlls->setActive(false);
    level.ShowFullUI();
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(level.AccelSlider->value(), 1.0f);
    EXPECT_FALSE(active(level.UIControlls));
    run(0.55f);
    EXPECT_TRUE(active(level.UIControlls));
    EXPECT_TRUE(active(level.AccelHelp));
    EXPECT_TRUE(active(level.UiHideOnStart));
    // Stands for the player moving the slider for the first time.
    level.SliderValueChange();
    EXPECT_FALSE(active(level.UiHideOnStart)) << "the first throttle hides the start hints";
}

TEST_F(CareerLevel, LevelThreeNeverShowsTheAcceleratorHelp) {
    GameManager& level = start(3);
    // Called directly to reach the same half-second delay as in the test above. Level 3 then shows
    // its controls but neither the accelerator help nor the start hints.
    level.DelayStart();
    run(0.6f);
    EXPECT_TRUE(active(level.UIControlls));
    EXPECT_FALSE(active(level.AccelHelp));
    EXPECT_FALSE(active(level.UiHideOnStart));
}

TEST_F(CareerLevel, StationSequenceBoardsAtEachStationAndEndsAfterTheFinalDoors) {
    build();
    // With two stations the first arrival has more to come and the second is the last, so one run
    // covers both branches of StationReached().
    gm->TotalStations = 2;
    GameManager& level = start(0);

    // Boarding: level 0 pauses at each door button with its help.
    level.CameraActionFinished();
    EXPECT_TRUE(world.log().contains("ShowDorrr"));
    EXPECT_TRUE(active(level.DoorsButtons[0]));
    EXPECT_FALSE(active(level.DoorsButtons[1]));
    EXPECT_TRUE(active(level.DoorOpenHelp));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // Opening the doors also restarts the clock. Without that the wait for the close button would
    // not run down.
    level.OpenDoors();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(active(level.DoorsButtons[0]));
    // The close button is due 7 s after the doors open: still off at 6.9 s, on at 7.1 s. The clock
    // then stops again until CloseDoors().
    run(6.9f);
    EXPECT_FALSE(active(level.DoorsButtons[1]));
    run(0.2f);
    EXPECT_TRUE(active(level.DoorsButtons[1]));
    EXPECT_TRUE(active(level.DoorCloseHelp));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    level.CloseDoors();
    EXPECT_FALSE(active(level.DoorsButtons[0]) || active(level.DoorsButtons[1]));
    // Switched off by hand, so that finding the controls on after the departure proves that the
    // sequence restored them.
    level.UIControlls->setActive(false);
    run(2.5f + 6.0f + 0.6f);  // passenger camera, then the departure, then the controls
    EXPECT_TRUE(active(level.UIControlls));

    // A station with more to come: the train stops and the pickup shot runs.
    level.AccelSlider->setValue(0.6f);
    // Arriving cuts the throttle from 0.6 to 0 at once, without waiting for a frame.
    level.StationReached();
    EXPECT_EQ(level.FinishedStations, 1);
    EXPECT_FLOAT_EQ(level.AccelSlider->value(), 0.0f);
    EXPECT_TRUE(world.log().contains("More Stations Ahead"));

    // The last station: only the final door button, 6 s later.
    level.StationReached();
    level.CameraActionFinished();
    EXPECT_TRUE(world.log().contains("LevelFinished"));
    run(5.9f);
    EXPECT_FALSE(active(level.OpenDoorAtStationButton));
    run(0.2f);
    EXPECT_TRUE(active(level.OpenDoorAtStationButton));
    EXPECT_FALSE(active(level.UIControlls));
    // The final doors end the level 9 s later, and the two runs enclose that moment at 8.9 s and
    // 9.1 s. The passengers need this time to leave before the success panel covers the view.
    level.OpenDoorAtStation();
    run(8.9f);
    EXPECT_FALSE(level.IsCompleted);
    run(0.2f);
    EXPECT_TRUE(level.IsCompleted);
    EXPECT_TRUE(active(level.LevelSucces));
    // The first four messages belong to the boarding and the last two to the last station. The
    // stop in between, with more stations ahead, sends the train nothing.
    EXPECT_THAT(heardByTrain(1),
                ElementsAre("StepIn", "OpenDoor", "CloseDoor", "Reposition", "StepOut", "OpenDoor"));
}

// The final door button on a real canvas, tapped through the UI: it works once, however often it
// is tapped, so the passengers go out once and the level ends once.
TEST_F(CareerLevel, FinalDoorButtonWorksOnce) {
    // Taps need a screen, UI input and pointer input, which the other tests do without, so they
    // are installed here before the canvas is made.
    world.setService<engine::Screen>(&screen);
    engine::UiInput::install(world);
    engine::Input& input = engine::Input::install(world);
    build();
    GameObject& canvas = world.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    GameObject& button = canvas.addChild("OpenDoorAtStation");
    button.setActive(false);
    button.addComponent<engine::RectTransform>().sizeDelta = {300, 90};
    button.addComponent<engine::Image>();
    // The button calls the method by its registered name, as buttons in scene content do, so the
    // test covers the whole way from the pointer to the controller.
    button.addComponent<engine::Button>().onClick = {{gm, "OpenDoorAtStation", {}}};
    gm->OpenDoorAtStationButton = &button;
    GameManager& level = start(0);
    // TotalStations keeps its default here, and with it the first arrival is already the last one.
    level.StationReached();
    run(6.1f);
    ASSERT_TRUE(active(level.OpenDoorAtStationButton));
    for (int tap = 0; tap < 3; ++tap) {
        // The middle of the 1280 x 720 screen, where the button lies. The frame between press and
        // release lets the UI see the pointer down before it goes up.
        input.pressPointer({640, 360});
        stepFrames(world, 1);
        input.releasePointer();
        run(1);
    }
    EXPECT_FALSE(active(level.OpenDoorAtStationButton));
    EXPECT_THAT(heardByTrain(1), ElementsAre("StepOut", "OpenDoor"));
    // The three rounds took a little over 3 s, so this reaches about 9.5 s after the first tap,
    // past the 9 s the ending needs.
    run(6.5f);  // over 9 s after the first tap
    EXPECT_TRUE(level.IsCompleted);
    EXPECT_EQ(events("M1_LS0_Success"), 1u);
}

// ---- End of the level ----

struct CompletionCase {
    const char* what;
    // checkInSec is the stored CheckInSec: 0 leaves the traffic offer open, and TrafficMode() sets
    // it to 1 once the offer is taken.
    int level, checkInSec;
    // Must match one of the names in the test's panel list; a misspelt name would expect all three
    // panels to be off.
    const char* panel;
};

class CareerLevelCompletion : public CareerLevel, public testing::WithParamInterface<CompletionCase> {};

TEST_P(CareerLevelCompletion, ShowsThePanelOfTheLevel) {
    const CompletionCase& c = GetParam();
    store.setInt(keys::CheckInSec, c.checkInSec);
    GameManager& level = start(c.level);
    level.LevelComplete();
    const std::pair<const char*, engine::Ref<GameObject>> panels[] = {
        {"LevelSucces", level.LevelSucces},
        {"RateUsPanel", level.RateUsPanel},
        {"UnlockSecMPanel", level.UnlockSecMPanel}};
    // Checks the two other panels as well, so a level that shows its own panel on top of another
    // one fails.
    for (const auto& [name, object] : panels) EXPECT_EQ(active(object), std::string(name) == c.panel) << name;
    EXPECT_FALSE(active(level.LevelObj));
    EXPECT_FALSE(trainsParent->activeSelf());
    EXPECT_EQ(world.log().contains("Level Num Completed 1"), c.level == 1);
    EXPECT_EQ(events("M1_LS" + std::to_string(c.level) + "_Success"), 1u);
    EXPECT_EQ(store.getInt(keys::Coins), 0) << "coins are paid by Next";
}

// Level 1 asks for a rating, levels 2 and 3 offer traffic while CheckInSec is 0, and levels 0 and
// 9 go straight to the success panel. Storing 1 turns levels 2 and 3 into plain successes.
INSTANTIATE_TEST_SUITE_P(Levels, CareerLevelCompletion,
                         testing::Values(CompletionCase{"First", 0, 0, "LevelSucces"},
                                         CompletionCase{"SecondAsksForARating", 1, 0, "RateUsPanel"},
                                         CompletionCase{"ThirdOffersTraffic", 2, 0, "UnlockSecMPanel"},
                                         CompletionCase{"ThirdOnceTrafficIsTaken", 2, 1, "LevelSucces"},
                                         CompletionCase{"FourthOffersTraffic", 3, 0, "UnlockSecMPanel"},
                                         CompletionCase{"FourthOnceTrafficIsTaken", 3, 1, "LevelSucces"},
                                         CompletionCase{"Last", 9, 0, "LevelSucces"}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(CareerLevel, TrafficOfferStoresTheModeAndStopsBeingOffered) {
    // Level 2 with nothing stored in CheckInSec is one of the cases where the offer appears.
    GameManager& level = start(2);
    level.LevelComplete();
    ASSERT_TRUE(active(level.UnlockSecMPanel));
    level.TrafficMode();
    // The fixture had set this to 5, so the 0 comes from TrafficMode().
    EXPECT_EQ(game::LevelSelection::CurrentTrafficLevel, 0);
    EXPECT_EQ(store.getString(keys::Skybox), "Traffic");
    EXPECT_EQ(store.getInt("ModeTraffic"), 1);
    // The same value that makes levels 2 and 3 show the plain success panel in the completion
    // cases, which is how the offer stops coming back.
    EXPECT_EQ(store.getInt(keys::CheckInSec), 1);
    EXPECT_TRUE(active(level.LoadingPanel_Traffic));
}

// A won level pays the Garage's balance once, by whichever button goes on from it, a replay too,
// and leaves the coin wallet to the level's own pay.
class CareerLevelPay : public CareerLevel, public testing::WithParamInterface<bool> {};

TEST_P(CareerLevelPay, AWonLevelPaysTheGarageByNextOrByTheTrafficOffer) {
    const bool next = GetParam();
    // Two separate balances with different amounts, so that a payment into the wrong one shows.
    // Either button lifts the Garage's 250 to 350; the coin wallet goes from 40 to 140 with Next()
    // and stays at 40 with the offer.
    store.setInt(keys::TotalMoney, 250);
    store.setInt(keys::Coins, 40);
    // Six unlocked levels make level 2 a replay, which must be paid like a first win.
    store.setInt(keys::LevelsUnlocked, 6);
    GameManager& level = start(2);
    level.LevelComplete();
    EXPECT_EQ(store.getInt(keys::TotalMoney), 250) << "the win alone pays nothing yet";
    if (next)
        level.Next();
    else
        level.TrafficMode();
    EXPECT_EQ(store.getInt(keys::TotalMoney), 350);
    EXPECT_EQ(store.getInt(keys::Coins), next ? 140 : 40);
}

INSTANTIATE_TEST_SUITE_P(Ways, CareerLevelPay, testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Next" : "TrafficOffer"); });

// A level ends once, won or lost: whichever end comes first shuts out the other.
class CareerLevelEnd : public CareerLevel, public testing::WithParamInterface<bool> {};

TEST_P(CareerLevelEnd, CompletionAndFailureEachRunOnceAndExcludeEachOther) {
    const bool failFirst = GetParam();
    GameManager& level = start(3);
    // Two rounds give fail, complete, fail, complete, or the reverse. The second call tests that
    // the ends exclude each other, and the last two test that neither runs again.
    for (int call = 0; call < 2; ++call) {
        failFirst ? level.LevelFail() : level.LevelComplete();
        failFirst ? level.LevelComplete() : level.LevelFail();
    }
    // Once marks a failure and IsCompleted a success, so exactly one of the two may be set after
    // the four calls.
    EXPECT_EQ(level.Once, failFirst);
    EXPECT_EQ(level.IsCompleted, !failFirst);
    EXPECT_EQ(active(level.levelFailed), failFirst);
    // Level 3 with CheckInSec at 0 shows the traffic offer as its success panel.
    EXPECT_EQ(active(level.UnlockSecMPanel), !failFirst);
    EXPECT_EQ(events("M1_LS3_Fail"), failFirst ? 1u : 0u);
    EXPECT_EQ(events("M1_LS3_Success"), failFirst ? 0u : 1u);
    EXPECT_FALSE(active(level.LevelObj));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, CareerLevelEnd, testing::Bool(), [](const auto& p) {
    return std::string(p.param ? "FailedFirst" : "CompletedFirst");
});

TEST_F(CareerLevel, EventsAreDroppedWhileOffline) {
    // Set before start(), so the start event has to be dropped as well as the failure event.
    world.service<engine::Platform>()->setReachability(engine::NetworkReachability::NotReachable);
    GameManager& level = start(1);
    level.LevelFail();
    EXPECT_TRUE(active(level.levelFailed));
    for (const std::string& line : world.log().texts()) EXPECT_FALSE(line.starts_with("Analytics: ")) << line;
}

TEST_F(CareerLevel, CrashShowsTheLifePanelHalfASecondLater) {
    GameManager& level = start(0);
    // Put up right before the crash. At the last check it is 0.55 s old, less than its own second,
    // so the crash must have taken it down.
    level.ShowtextPop("Nice", true);
    level.TrainCrash();
    EXPECT_TRUE(level.Crashed);
    run(0.45f);
    EXPECT_FALSE(active(level.LifePanel));
    run(0.1f);
    EXPECT_TRUE(active(level.LifePanel));
    EXPECT_FALSE(active(&level.NoteTextPop->gameObject()));
}

TEST_F(CareerLevel, RespawnAfterABarricadeClearsTheCrashRemovesTheHitTrainAndShowsTheWayBack) {
    GameManager& level = start(0);
    GameObject& aiTrain = world.create("AITrain");
    level.AITrainCollided = &aiTrain;
    // The crash state is set by hand to leave out the half-second delay of TrainCrash(). The
    // stopped clock lets the test see that respawning restarts it.
    level.Crashed = true;
    level.BarricadeHit = true;
    level.ShowLifePanel(true);
    world.time().setTimeScale(0);

    level.RespawnTrain();
    EXPECT_FALSE(level.Crashed);
    EXPECT_FALSE(level.BarricadeHit);
    EXPECT_FALSE(active(level.LifePanel));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(aiTrain.activeSelf());
    // The hint comes about 2 s after the respawn. The check falls just behind that, because a
    // pop-up is gone again one second after it appears.
    run(2.05f);
    EXPECT_TRUE(active(&level.NoteTextPop->gameObject()));
    EXPECT_EQ(level.NoteTextPop->text, "Reverse the train and get back \n on your correct route");
    EXPECT_EQ(level.NoteTextPop->color, engine::Color::white());
}

TEST_F(CareerLevel, StationEnteredWhileCrashedCountsAfterTheRespawn) {
    GameManager& level = start(0);
    level.TrainCrash();
    // Waits past the half second after which a crash shows the life panel.
    run(0.6f);
    ASSERT_TRUE(active(level.LifePanel));
    // The station marker only counts a train that is not crashed; respawning clears the crash.
    EXPECT_TRUE(level.Crashed);
    level.RespawnTrain();
    EXPECT_FALSE(level.Crashed);
    level.StationReached();
    EXPECT_EQ(level.FinishedStations, 1);
}

TEST_F(CareerLevel, WashEndingPlaysTheClosingCutSceneThenCompletes) {
    build();
    GameObject& ending = panel("WashEnding");
    // Four seconds of closing cut scene for level 5; the runs below enclose its end at 3.9 s and
    // 4.1 s.
    gm->LevelEnd_CutSc[5] = {4.0f, &ending};
    GameObject& heli = world.create("Heli");
    gm->Helis = {&heli};
    GameManager& level = start(5);
    level.WashTrainCity();
    EXPECT_TRUE(world.log().contains("Level 5"));
    EXPECT_TRUE(ending.activeSelf());
    EXPECT_TRUE(active(level.FadePanel));
    EXPECT_FALSE(active(level.PlayerTrains[0]));
    EXPECT_FALSE(active(level.UIControlls));
    // The helicopters in the scene are switched off too, so they do not appear in the closing
    // shot.
    EXPECT_FALSE(heli.activeSelf());
    run(3.9f);
    EXPECT_FALSE(level.IsCompleted);
    run(0.2f);
    EXPECT_TRUE(level.IsCompleted);
    EXPECT_TRUE(active(level.LevelSucces));
    EXPECT_EQ(world.log().errorCount(), 0u) << "a level without tracks skips them";
}

// ---- Pause, restart and leaving ----

TEST_F(CareerLevel, PauseHidesTheLevelAndResumeBringsItBackAtFullSpeed) {
    GameManager& level = start(0);
    // Stopped by the test before pausing. That shows two things: pausing does not touch the time
    // scale, and resuming sets it to 1 whatever it was before.
    world.time().setTimeScale(0);
    level.PauseGame(true);
    EXPECT_TRUE(active(level.PausePanel));
    EXPECT_FALSE(active(level.LevelObj));
    EXPECT_FALSE(trainsParent->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "pausing leaves the time scale alone";
    level.PauseGame(false);
    EXPECT_FALSE(active(level.PausePanel));
    EXPECT_TRUE(active(level.LevelObj));
    EXPECT_TRUE(trainsParent->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    level.PauseGame(true);
    world.time().setTimeScale(0);
    // Resume() must have the same effect as PauseGame(false), even from a stopped clock.
    level.Resume();
    EXPECT_TRUE(active(level.LevelObj));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(CareerLevel, RestartAndTheRespawnRewardGoThroughTheLoadingPanel) {
    // Runs the same checks on both methods through member pointers. The level is started in the
    // first round and reused in the second, so the panel and the clock are put back before each
    // call.
    for (auto restart : {&GameManager::Restart, &GameManager::ResetTrainPos}) {
        GameManager& level = gm ? *gm : start(0);
        level.LoadingPanel->setActive(false);
        world.time().setTimeScale(0);
        (level.*restart)();
        EXPECT_TRUE(active(level.LoadingPanel));
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(CareerLevel, HomeOpensTheMainMenuOnTheModeSelection) {
    GameManager& level = start(0);
    world.time().setTimeScale(0);
    level.Home();
    EXPECT_TRUE(game::MainMenuHandler::GoToModeSelection);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The scene change is carried out in the next frame, so the active scene is read after a step.
    stepFrames(world, 1);
    EXPECT_EQ(world.service<engine::SceneManager>()->activeScene(), "MainMenu");
    // The controller goes away with its scene and must clear the static pointer, or later users
    // would reach a destroyed object.
    EXPECT_EQ(GameManager::instance, nullptr);
}

// ---- As the level that pieces of other modes report to ----

TEST_F(CareerLevel, IsTheLevelBeingPlayedAndTheDrivingLevelWhileItLives) {
    GameManager& level = start(0);
    // The casts matter: a base part of an object can have another address than the whole, so both
    // sides are compared as the same base type.
    EXPECT_EQ(game::PlayedLevel::instance.get(), static_cast<game::PlayedLevel*>(&level));
    EXPECT_EQ(game::DrivingLevel::instance.get(), static_cast<game::DrivingLevel*>(&level));
    world.destroy(*holder);
    // Destruction takes effect during a frame, and the references are expected to be empty after
    // it.
    stepFrames(world, 1);
    EXPECT_EQ(game::PlayedLevel::instance.get(), nullptr);
    EXPECT_EQ(game::DrivingLevel::instance.get(), nullptr);
}

TEST_F(CareerLevel, IsPausedWhileThePausePanelIsUp) {
    // Held as the base type, so paused() and Pause() are tested the way pieces of other modes call
    // them.
    game::PlayedLevel& level = start(0);
    EXPECT_FALSE(level.paused());
    level.Pause();
    EXPECT_TRUE(level.paused());
    EXPECT_TRUE(active(gm->PausePanel));
    EXPECT_FALSE(active(gm->LevelObj));
    gm->PauseGame(false);
    EXPECT_FALSE(level.paused());
}

TEST_F(CareerLevel, ShowsTheHelpsThatPiecesBesideTheLineAskFor) {
    build();
    // The hand is child 0 of the help and starts switched off, because showAccelHelp() has to turn
    // on both.
    gm->AccelHelp->addChild("Hand").setActive(false);
    gm->BrakeHelpEnd = &panel("BrakeHelpEnd");
    game::DrivingLevel& level = start(0);
    // Switched off once more after start(), so that the call below alone accounts for the help
    // being on.
    gm->AccelHelp->setActive(false);
    level.showAccelHelp();
    EXPECT_TRUE(active(gm->AccelHelp));
    EXPECT_TRUE(gm->AccelHelp->child(0)->activeSelf()) << "with its hand";
    // The accelerator help leaves the clock running, while the brake help below stops it.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    level.showBrakeHelp();
    EXPECT_TRUE(active(gm->BrakeHelpEnd));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "until the help is tapped away";
}

TEST_F(CareerLevel, HoldsTheTrainWhereItStandsAndLetsItGoAfterTheCartsHold) {
    game::DrivingLevel& level = start(0);
    auto& cart = gm->PlayerTrains[0]->addChild("Cart").addComponent<game::TrackCart>();
    // The list of carts is filled by hand, since holdTrain() acts on each cart's speed and drag as
    // well as on the throttle.
    gm->trainController->AllCarts = {&cart};
    // Gives the train throttle for a moment first, so that the zeros below are a change and not
    // the starting state.
    gm->AccelSlider->setValue(0.6f);
    run(0.1f);
    cart.Speed = 2;
    level.holdTrain();
    EXPECT_FLOAT_EQ(gm->AccelSlider->value(), 0);
    EXPECT_FLOAT_EQ(cart.Speed, 0);
    EXPECT_FLOAT_EQ(cart.drag, 5);
    run(1);
    EXPECT_FLOAT_EQ(gm->trainController->Accel, 0) << "nothing drives the train while it is held";
    // At 1 s the train is still without drive, and at 2.1 s the cart's drag is down from 5 to 0.3.
    // If the high drag stayed, the train could hardly move off again.
    run(1.1f);
    EXPECT_FLOAT_EQ(cart.drag, 0.3f) << "the hold lets go, so the train can pull away afterwards";
}

struct NextCase {
    const char* what;
    // level and unlocked are the stored numbers before the win, and the next fields are what
    // Next() should leave in the store.
    int level, unlocked, coins;
    int nextLevel, nextUnlocked, nextCoins;
};

class CareerLevelNext : public CareerLevel, public testing::WithParamInterface<NextCase> {};

TEST_P(CareerLevelNext, StoresTheNextLevelUnlocksAndPays) {
    const NextCase& c = GetParam();
    store.setInt(keys::LevelsUnlocked, c.unlocked);
    store.setInt(keys::Coins, c.coins);
    GameManager& level = start(c.level);
    // Stopped first, to show that Next() restarts the clock before the new scene runs.
    world.time().setTimeScale(0);
    level.Next();
    EXPECT_EQ(store.getInt(keys::SelectedLevel), c.nextLevel);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked), c.nextUnlocked);
    EXPECT_EQ(store.getInt(keys::Coins), c.nextCoins);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepFrames(world, 1);
    EXPECT_EQ(world.service<engine::SceneManager>()->activeScene(), "GamePlay");
}

// The next level is the one played plus one, with 9 wrapping to 0. The unlock count grows by one
// whatever level was won, up to 9: 6 becomes 7 on a replay of level 2, and 9 stays 9. Each win
// pays 100 coins. Stored levels 99 and -3 were played as level 0, so the next level is 1 and not
// 100 or -2.
INSTANTIATE_TEST_SUITE_P(Progress, CareerLevelNext,
                         testing::Values(NextCase{"FirstWin", 0, 1, 0, 1, 2, 100},
                                         NextCase{"ReplayStillUnlocksOneMore", 2, 6, 40, 3, 7, 140},
                                         NextCase{"LastLevelWrapsToTheFirst", 9, 9, 500, 0, 9, 600},
                                         NextCase{"UnlockCountCappedAtNine", 8, 9, 0, 9, 9, 100},
                                         NextCase{"LastLevelReplayedEarly", 9, 4, 0, 0, 5, 100},
                                         // A stored level without an entry played level 0.
                                         NextCase{"AfterALevelNotBuilt", 99, 3, 0, 1, 4, 100},
                                         NextCase{"AfterANegativeLevel", -3, 0, 0, 1, 1, 100}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(CareerLevel, SceneryAndSkyFollowTheLevelEnvironment) {
    build();
    for (auto* scenery : {&gm->Desert, &gm->Jungle, &gm->City}) *scenery = &panel("Scenery");
    gm->skyBoxDesert = "SkyDesert";
    gm->skyBoxJungle = "SkyJungle";
    gm->skyBoxCity = "SkyCity";
    start(0);
    // The jungle comes first so that the check after the loop can find it still on. The last case
    // uses a number that is neither Jungle nor Desert and expects the city.
    const struct {
        game::EnvironmentType env;
        engine::Ref<GameObject> scenery;
        const char* sky;
    } cases[] = {{game::EnvironmentType::Jungle, gm->Jungle, "SkyJungle"},
                 {game::EnvironmentType::Desert, gm->Desert, "SkyDesert"},
                 {game::EnvironmentType(7), gm->City, "SkyCity"}};
    for (const auto& c : cases) {
        gm->SetP_Type(game::PassengerType::PickStudents, c.env);
        EXPECT_TRUE(active(c.scenery)) << c.sky;
        EXPECT_EQ(world.service<engine::RenderSettings>()->skybox, c.sky);
    }
    // SetP_Type() switches scenery on but takes none down, so calling it again for another
    // environment leaves both showing.
    EXPECT_TRUE(active(gm->Jungle)) << "nothing is switched off";
    EXPECT_EQ(gm->CurrentPassengers, game::PassengerType::PickStudents);
}

// ---- Content check of the level arrays ----

struct ArrayCase {
    const char* what;
    int levels;
    // Fields that replace the controller's own in an otherwise valid scene, so that a case breaks
    // just what it names.
    careertest::Json patch;
    const char* field;
    const char* rule;
};

// Puts the loader's messages into the test output, since a wrong error count alone would not tell
// what went wrong.
std::string allErrors(const engine::LoadErrors& errors) {
    std::string out;
    for (const auto& e : errors) out += e.text() + "\n";
    return out;
}

// Does not build on CareerLevel: these cases load a scene and read its errors, without a running
// world.
class CareerLevelArrays : public testing::TestWithParam<ArrayCase> {};

TEST_P(CareerLevelArrays, RejectsTheSceneNamingTheField) {
    const ArrayCase& c = GetParam();
    testsupport::ScratchDirectory content;
    // The scene refers to these templates by path, so they are written first. Both sides build the
    // name as "Level0" plus the index; index 10 becomes Level010 in each, which keeps the
    // eleven-level case free of missing files.
    careertest::writeLevelTemplates(content.path(), c.levels);
    engine::SceneLoader loader(content.path());
    engine::LoadedScene scene =
        loader.loadSceneText(careertest::careerScene(c.levels, c.patch), "scenes/GamePlay.json");
    // Exactly one error: a broken field must be reported once and must not set off further
    // complaints about the other arrays.
    ASSERT_EQ(scene.errors.size(), 1u) << allErrors(scene.errors);
    const std::string text = scene.errors[0].text();
    // The object's index is left open, because the trains and poses ahead of the controller shift
    // it with the number of levels. The rest of the path and the rule are compared in full.
    EXPECT_THAT(text, testing::StartsWith("scenes/GamePlay.json: $.objects["));
    EXPECT_THAT(text, testing::EndsWith(std::string(".components[0].") + c.field + ": " + c.rule));
}

// Entry numbers in the messages count from 0, so "entry 2" is the third train, the null one. The
// eleven-level case needs no patch: careerScene() grows the per-level arrays together, so the one
// thing wrong is the total. TestLevel 3 is out of range with three levels, whose indices end at 2.
INSTANTIATE_TEST_SUITE_P(
    BrokenArrays, CareerLevelArrays,
    testing::Values(ArrayCase{"PoseMissing",
                              3,
                              {{"LevelPositions", {"#pose0", "#pose1"}}},
                              "LevelPositions",
                              "must have one entry per level (3 levels, 2 entries)"},
                    ArrayCase{"CutSceneTooMany",
                              2,
                              {{"LevelCutScenes",
                                {{{"cutSceneTime", 0}}, {{"cutSceneTime", 0}}, {{"cutSceneTime", 1}}}}},
                              "LevelCutScenes",
                              "must have one entry per level (2 levels, 3 entries)"},
                    ArrayCase{"EndingMissing",
                              3,
                              {{"LevelEnd_CutSc", careertest::Json::array()}},
                              "LevelEnd_CutSc",
                              "must have one entry per level (3 levels, 0 entries)"},
                    ArrayCase{"ObjectiveMissing",
                              3,
                              {{"AllLevelsObjectives", {"a", "b"}}},
                              "AllLevelsObjectives",
                              "must have one entry per level (3 levels, 2 entries)"},
                    ArrayCase{"TrainMissing",
                              3,
                              {{"PlayerTrains", {"#train1", "#train2", "#train3", "#train4"}}},
                              "PlayerTrains",
                              "must hold one train per selectable train (5 trains, 4 entries)"},
                    ArrayCase{"TrainNotNamed",
                              3,
                              {{"PlayerTrains", {"#train1", "#train2", nullptr, "#train4", "#train5"}}},
                              "PlayerTrains",
                              "entry 2 names no train"},
                    ArrayCase{"OneDoorButton",
                              3,
                              {{"DoorsButtons", {"#openDoors"}}},
                              "DoorsButtons",
                              "must hold the open-doors and the close-doors button"},
                    ArrayCase{"NoStation", 3, {{"TotalStations", 0}}, "TotalStations", "must be at least 1"},
                    ArrayCase{"MoreLevelsThanTheCareer", 11, careertest::Json::object(), "levels",
                              "holds 11 levels; the career has levels 0..9"},
                    ArrayCase{"TestLevelNotBuilt",
                              3,
                              {{"isTestMode", true}, {"TestLevel", 3}},
                              "TestLevel",
                              "must name a level that exists (0..2)"}),
    [](const auto& p) { return std::string(p.param.what); });

// The counterpart to the cases above: the same scene without a patch loads cleanly, so their
// errors come from the patches. It also shows that a career with three of its ten levels is
// accepted.
TEST(CareerLevelArrays, AcceptTheLevelsThatExist) {
    testsupport::ScratchDirectory content;
    careertest::writeLevelTemplates(content.path(), 3);
    engine::SceneLoader loader(content.path());
    engine::LoadedScene scene = loader.loadSceneText(careertest::careerScene(3), "scenes/GamePlay.json");
    EXPECT_TRUE(scene.ok()) << allErrors(scene.errors);
}

}  // namespace
