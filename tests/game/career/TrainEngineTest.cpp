/*
 * Sends a locomotive into, through and out of trigger volumes and barricades, then checks what the
 * level records: XP, notes, pauses, cameras, brakes and crashes. A volume is picked out by its
 * name, its tag or a component attached to it, so each test builds one with just that mark and
 * passes it to enter, stay, exit or hit. Results are read from the shared level object, the
 * world's log and the time scale. Tests that loop over cases therefore put back whatever state the
 * previous case changed before the next volume is entered.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/career/CharEnabler.h"
#include "game/career/SignalXPTrigger.h"
#include "game/career/SpeedZone.h"
#include "game/career/TrainController.h"
#include "game/career/TurnIndiMan.h"
#include "game/career/TurnTrigger.h"
#include "game/rail/AITrainController.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"

namespace tracksidetest {
namespace {

using TrainEngineTest = TracksideLevel;

// ---- Horn zones ----

struct HornCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    bool hornInside;
    // The level's XP after the pass, starting from nothing. The missed horn expects 0 although its
    // note says -50, because a penalty does not take the total below zero.
    int xp;
    const char* note;
};

class HornZoneScoring : public TracksideLevel, public ::testing::WithParamInterface<HornCase> {};

// The horn sounds through two stays and is released before the exit, so the reward has to come
// from what happened inside, and two stays must give 100 rather than 200. Without the horn the
// same sequence gives the missed note. Either way the zone ends switched off.
TEST_P(HornZoneScoring, ScoresOnceEitherWay) {
    const HornCase& c = GetParam();
    engine::Collider& zone = volume("HornZoneMain");
    enter(zone);
    level->HornOn = c.hornInside;
    stay(zone);
    stay(zone);
    level->HornOn = false;
    exit(zone);
    EXPECT_EQ(level->LevelXP, c.xp);
    EXPECT_EQ(note(), c.note);
    EXPECT_FALSE(zone.gameObject().activeSelf());
}

// The last argument names each instance after its case, so a failure reads HornInside or NoHorn
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Horn, HornZoneScoring,
                         ::testing::Values(HornCase{"HornInside", true, 100, "Horn Zone XP : +100XP"},
                                           HornCase{"NoHorn", false, 0, "Missed to horn : -50XP"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The same through the physics step: a kinematic locomotive driven across the zone.
TEST_P(HornZoneScoring, DrivenThroughTheZone) {
    const HornCase& c = GetParam();
    GameObject& body = locomotive->gameObject();
    auto& rigidbody = body.addComponent<engine::Rigidbody>();
    // Kinematic and free of gravity, so the body goes only where the loop below places it.
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    body.addComponent<engine::BoxCollider>();
    body.transform.setPosition({80, 0, 0});
    engine::Collider& zone = volume("HornZoneMain");
    level->HornOn = c.hornInside;
    // Each frame moves the body 0.4 units, from x 80 to 127.6 on the last one, and steps the world
    // once. Small moves let the physics step notice the overlap; one big jump could pass over the
    // zone with no contact.
    for (int frame = 0; frame < 120; ++frame) {
        body.transform.setPosition({80 + frame * 0.4f, 0, 0});
        testsupport::stepFrames(world, 1);
    }
    EXPECT_EQ(level->LevelXP, c.xp);
    EXPECT_EQ(note(), c.note);
    EXPECT_FALSE(zone.gameObject().activeSelf());
}

// Starts with 80 so that the whole penalty shows: 80 - 50 = 30. Starting from zero, the loss would
// vanish at the floor.
TEST_F(TrainEngineTest, MissedHornCostsFiftyFromEarnedXp) {
    level->AddXP(80);
    engine::Collider& zone = volume("HornZoneMain");
    stay(zone);
    exit(zone);
    EXPECT_EQ(level->LevelXP, 30);
    EXPECT_EQ(level->NoteTextPop->color, engine::Color::red());
}

// ---- Signals ----

TEST_F(TrainEngineTest, SignalVolumeScoresByTheLightAndGoesAway) {
    struct Case {
        bool red;
        int xp;
        const char* note;
    };
    // The green case runs first and leaves 100 XP, so the total is cleared for each case. The red
    // case then expects 0, since 50 off an empty total stays at zero.
    for (const Case& c : {Case{false, 100, "Signal XP : +100XP"}, Case{true, 0, "Signal Jumped: -50XP"}}) {
        level->LevelXP = 0;
        auto& signal = world.create("Signal").addComponent<game::Signal>();
        c.red ? signal.RedSignal() : signal.GreeenSignal();
        // A fresh volume is needed for each case because scoring switches the volume off.
        engine::Collider& scoring = volume("SignalXP");
        scoring.gameObject().addComponent<game::SignalXPTrigger>().MySignal = &signal;
        enter(scoring);
        EXPECT_EQ(level->LevelXP, c.xp) << c.note;
        EXPECT_EQ(note(), c.note);
        EXPECT_FALSE(scoring.gameObject().activeSelf());
    }
}

// One jump takes 120 down to 70. If the volume could score again under the green light, the second
// entry would bring the total to 170.
TEST_F(TrainEngineTest, JumpedSignalCostsFifty) {
    level->AddXP(120);
    auto& signal = world.create("Signal").addComponent<game::Signal>();
    signal.RedSignal();
    engine::Collider& scoring = volume("SignalXP");
    scoring.gameObject().addComponent<game::SignalXPTrigger>().MySignal = &signal;
    enter(scoring);
    signal.GreeenSignal();
    enter(scoring);  // gone: a later green light changes nothing
    EXPECT_EQ(level->LevelXP, 70);
}

// ---- XP volumes and speed zones ----

TEST_F(TrainEngineTest, XpVolumeRewardsSpeedsBelowTheLimit) {
    // The comparison is strict: at a limit of 60, a speed of 59 earns 10, while 60 itself already
    // costs 5.
    struct Case {
        int limit, speed, xp;
    };
    // 60 is the limit before the first speed zone.
    for (const Case& c :
         {Case{60, 59, 10}, Case{60, 60, -5}, Case{60, 61, -5}, Case{100, 99, 10}, Case{100, 0, 10}}) {
        // Begins at 50 so that the loss of 5 shows as 45 instead of disappearing at the zero
        // floor.
        level->LevelXP = 50;
        level->CurSpeedLimit = c.limit;
        level->TrainSpeed = c.speed;
        engine::Collider& xp = volume("XP", "XPTrigger");
        enter(xp);
        EXPECT_EQ(level->LevelXP, 50 + c.xp) << c.limit << " " << c.speed;
        // Unlike horn zones and signal volumes, an XP volume stays active after scoring.
        EXPECT_TRUE(xp.gameObject().activeSelf());
    }
    // Checked after all the cases: neither the reward nor the penalty of an XP volume puts up a
    // note.
    EXPECT_EQ(note(), "");
}

// Entering replaces the starting limit of 60 with the zone's 40 and updates the displayed text in
// the same step. The volume stays active afterwards.
TEST_F(TrainEngineTest, SpeedZoneSetsTheLimitInForce) {
    EXPECT_EQ(level->CurSpeedLimit, 60);
    engine::Collider& zone = volume("Zone", "SpeedZone");
    zone.gameObject().addComponent<game::SpeedZone>().Limit = 40;
    enter(zone);
    EXPECT_EQ(level->CurSpeedLimit, 40);
    EXPECT_EQ(level->SpeedLimitText->text, "40");
    EXPECT_TRUE(zone.gameObject().activeSelf());
}

// The tag alone carries no limit. Without the SpeedZone component the limit in force must stay at
// 60, and exactly one error is logged.
TEST_F(TrainEngineTest, SpeedZoneTagWithoutZoneIsReported) {
    enter(volume("Zone", "SpeedZone"));
    EXPECT_EQ(level->CurSpeedLimit, 60);
    EXPECT_EQ(world.log().errorCount(), 1u);
}

// ---- Help volumes ----

TEST_F(TrainEngineTest, HelpVolumesPauseAndShowTheirOverlay) {
    struct Case {
        const char* name;
        // A pointer to a member of GameManager, so that a table row can name the overlay field to
        // read from the level.
        engine::Ref<GameObject> game::GameManager::*overlay;
    };
    // SpeedLow needs SpeedIndi, and LeftTurnHelp needs a level other than 1, so both conditions
    // are met before the loop. The next test shows the same volumes staying quiet when they are
    // not.
    level->SpeedIndi = true;
    level->SelLevel = 2;
    for (const Case& c :
         {Case{"CamerRotateHelp", &game::GameManager::CamRotateHelp},
          Case{"SpeedLow", &game::GameManager::SpeedLow}, Case{"PinchHelp", &game::GameManager::PinchHelp},
          Case{"CamHelp", &game::GameManager::CamHelp},
          Case{"LeftTurnHelp", &game::GameManager::LeftTurnHelp},
          Case{"HornZoneHelp", &game::GameManager::HornZoneHelp},
          Case{"SignalHelp", &game::GameManager::SignalHelp},
          Case{"BrakeHelpEnd", &game::GameManager::BrakeHelpEnd}}) {
        // Each help volume leaves the time scale at 0. Without this reset, the pause from the
        // previous case would satisfy the check for the next one.
        world.time().setTimeScale(1);
        engine::Collider& help = volume(c.name);
        enter(help);
        EXPECT_EQ(timeScale(), 0) << c.name;
        EXPECT_TRUE((level->*c.overlay)->activeSelf()) << c.name;
        EXPECT_TRUE(help.gameObject().activeSelf()) << c.name;
    }
    // The camera tutorial hides each overlay as the next one shows.
    EXPECT_FALSE(level->CamRotateHelp->activeSelf());
    EXPECT_FALSE(level->PinchHelp->activeSelf());
}

TEST_F(TrainEngineTest, ConditionalHelpStaysHiddenWhenItDoesNotApply) {
    struct Case {
        const char* name;
        int levelNumber;
        bool speedIndi, leftMarker;
        engine::Ref<GameObject> game::GameManager::*overlay;
    };
    // Each row breaks one condition: SpeedLow without SpeedIndi, LeftTurnHelp on level 1, and
    // LeftTurnHelp on level 2 while the left marker flag is set. The time scale needs no reset
    // here, since no case may pause the game.
    for (const Case& c : {Case{"SpeedLow", 0, false, false, &game::GameManager::SpeedLow},
                          Case{"LeftTurnHelp", 1, true, false, &game::GameManager::LeftTurnHelp},
                          Case{"LeftTurnHelp", 2, true, true, &game::GameManager::LeftTurnHelp}}) {
        level->SelLevel = c.levelNumber;
        level->SpeedIndi = c.speedIndi;
        level->LeftIndi = c.leftMarker;
        enter(volume(c.name));
        EXPECT_EQ(timeScale(), 1) << c.name << " " << c.levelNumber;
        EXPECT_FALSE((level->*c.overlay)->activeSelf()) << c.name << " " << c.levelNumber;
    }
}

// ---- Turn indicators ----

TEST_F(TrainEngineTest, IndicatorVolumesShowTheirSideUnlessAMarkerIsActive) {
    // An active left marker suppresses the left volume, which then neither shows its indicator nor
    // pauses. The right volume is not held back by it and does both.
    GameObject& leftMarker = world.create("LeftMarker");
    leftMarker.addComponent<game::TurnIndiMan>().Right = false;
    EXPECT_TRUE(level->LeftIndi);
    enter(volume("LeftTurnIndicator"));
    EXPECT_FALSE(level->LeftIndicator->activeSelf());
    EXPECT_EQ(timeScale(), 1);

    enter(volume("RightTurnIndicator"));
    EXPECT_TRUE(level->RightIndicator->activeSelf());
    EXPECT_TRUE(level->righthelp->activeSelf());
    EXPECT_EQ(timeScale(), 0);

    // Switching the marker off clears LeftIndi, so the same kind of volume now works. Showing the
    // left side also hides the right one that was still on.
    leftMarker.setActive(false);
    EXPECT_FALSE(level->LeftIndi);
    enter(volume("LeftTurnIndicator"));
    EXPECT_TRUE(level->LeftIndicator->activeSelf());
    EXPECT_FALSE(level->RightIndicator->activeSelf());

    enter(volume("HideIndicators"));
    EXPECT_FALSE(level->LeftIndicator->activeSelf());
    EXPECT_FALSE(level->RightIndicator->activeSelf());
}

// ---- View volumes ----

TEST_F(TrainEngineTest, ViewVolumeSwitchesCameraThenOrbitsAfterEightSeconds) {
    struct Case {
        const char* tag;
        int camera;
    };
    // The camera number is an index into the five camera flags. Each view must turn on that camera
    // alone, then hand over to camera 0.
    for (const Case& c : {Case{"LeftSideView", 3}, Case{"RoadView", 1}, Case{"TopView", 2}}) {
        enter(volume("View", c.tag));
        std::vector<bool> expected(5, false);
        expected[c.camera] = true;
        EXPECT_EQ(camerasOn(), expected) << c.tag;
        // 7.9 seconds and then 8.1 in total bracket the eight-second delay, so a switch that comes
        // too early or too late fails.
        run(7.9f);
        EXPECT_EQ(camerasOn(), expected) << c.tag;
        run(0.2f);
        EXPECT_EQ(camerasOn(), (std::vector<bool>{true, false, false, false, false})) << c.tag;
    }
    // One line for each of the three views, so each delayed switch ran exactly once.
    EXPECT_EQ(world.log().count("orbital"), 3u);
}

// ---- Brake, repair, failure, wash ----

TEST_F(TrainEngineTest, BrakeVolumeBrakesForEightSecondsOnce) {
    // The volume switches itself off on entry, yet the brake still has to release after eight
    // seconds. The countdown must therefore not depend on the volume staying active.
    engine::Collider& brake = volume("Brake", "Brake");
    enter(brake);
    EXPECT_TRUE(level->Braking);
    EXPECT_FALSE(brake.gameObject().activeSelf());
    run(7.9f);
    EXPECT_TRUE(level->Braking);
    run(0.2f);
    EXPECT_FALSE(level->Braking);
}

// The two volumes are entered in this order because a repair must leave Crashed false, while the
// failure volume sets it. Failure also counts as a barricade hit and opens the life panel.
TEST_F(TrainEngineTest, RepairAndMissionFailedVolumes) {
    enter(volume("Repair", "Repair"));
    EXPECT_TRUE(world.log().contains("Position Reset"));
    EXPECT_FALSE(level->Crashed);
    enter(volume("Fail", "MissionFailed"));
    EXPECT_TRUE(world.log().contains("MissionFailed Reset"));
    EXPECT_TRUE(level->Crashed);
    EXPECT_TRUE(level->BarricadeHit);
    EXPECT_TRUE(level->LifePanel->activeSelf());
}

TEST_F(TrainEngineTest, WashVolumeSwitchesEveryTrainCameraOff) {
    // One camera is on beforehand, so the all-off result proves that the volume did something.
    cameras->AllCameras[0]->setActive(true);
    enter(volume("Wash", "WashTrain"));
    EXPECT_EQ(camerasOn(), std::vector<bool>(5, false));
    EXPECT_TRUE(world.log().contains("Level 0"));
}

// ---- Barricades ----

TEST_F(TrainEngineTest, SpotBarricadeCrashesOnceAndBarricadeEveryTime) {
    GameObject& spot = world.create("Spot");
    spot.tag = "SpotBarricade";
    hit(spot);
    EXPECT_TRUE(level->Crashed);
    EXPECT_FALSE(level->BarricadeHit);
    // The first hit clears the tag, which is what makes this barricade work once: the second hit
    // finds nothing to recognise.
    EXPECT_EQ(spot.tag, "Untagged");
    // Respawning clears the crash, so a Crashed flag after the next hit could only come from that
    // hit.
    level->RespawnTrain();
    hit(spot);
    EXPECT_FALSE(level->Crashed);
    EXPECT_FALSE(level->LifePanel->activeSelf());

    GameObject& wall = world.create("Wall");
    wall.tag = "Barricade";
    // An ordinary barricade keeps its tag, so it must crash the train again on the second pass,
    // after the respawn at the end of the first.
    for (int i = 0; i < 2; ++i) {
        hit(wall);
        EXPECT_TRUE(level->Crashed);
        EXPECT_TRUE(level->BarricadeHit);
        EXPECT_TRUE(level->LifePanel->activeSelf());
        level->RespawnTrain();
    }
    EXPECT_EQ(wall.tag, "Barricade");
}

// ---- Stations ----

class StationMarker : public TracksideLevel {
protected:
    // The station has the marker and a platform as children. With two stations in the level,
    // finishing the first leaves one ahead, which is the case the log line in the first test
    // depends on.
    void SetUp() override {
        TracksideLevel::SetUp();
        level->TotalStations = 2;
        station = &world.create("Station");
        marker = &volume("Marker", "ParkingTrigger", station);
        station->addChild("Platform");
    }
    // Both point at objects made through the world and are not owned by the fixture.
    GameObject* station = nullptr;
    engine::Collider* marker = nullptr;
};

// Entering counts the station, stops the train from 30 to 0 and switches the marker off. The later
// stay must leave the count at 1.
TEST_F(StationMarker, CountsOnceAndSwitchesTheMarkerOff) {
    level->TrainSpeed = 30;
    enter(*marker);
    EXPECT_EQ(level->FinishedStations, 1);
    EXPECT_EQ(level->TrainSpeed, 0);
    EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_TRUE(world.log().contains("More Stations Ahead"));
    stay(*marker);
    EXPECT_EQ(level->FinishedStations, 1);
}

// While the train is crashed, neither enter nor stay may count the station or use up the marker.
// After the respawn the train is still inside and no new enter arrives, so the stay has to do the
// counting.
TEST_F(StationMarker, EnteredWhileCrashedCountsAfterRespawnWithTheBrakeOn) {
    level->Crashed = true;
    enter(*marker);
    stay(*marker);
    EXPECT_EQ(level->FinishedStations, 0);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    level->RespawnTrain();
    stay(*marker);
    EXPECT_EQ(level->FinishedStations, 1);
    EXPECT_TRUE(level->Braking);
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

// ---- Computer trains and characters ----

TEST_F(TrainEngineTest, StartTriggerStartsTheCrossingTrainAndTurnsItsSignalRed) {
    struct Case {
        int levelNumber;
        const char* note;
    };
    // Level 0 announces the signal and level 2 stays silent, but the train starts in both.
    for (const Case& c : {Case{0, "SIGNAL APPROACING"}, Case{2, ""}}) {
        level->SelLevel = c.levelNumber;
        // Cleared because the note from the level 0 case would otherwise still be there when the
        // level 2 case expects none.
        level->NoteTextPop->text.clear();
        GameObject& aiTrain = world.create("AITrain");
        auto& controller = aiTrain.addComponent<game::AITrainController>();
        auto& signal = world.create("Signal").addComponent<game::Signal>();
        signal.GreeenSignal();
        engine::Collider& starter = volume("Starter");
        // TriggerType keeps its default here, and that default is the kind that starts the train.
        // The test below sets another type.
        auto& trigger = starter.gameObject().addComponent<game::AITrigger>();
        trigger.AITrain = &aiTrain;
        trigger.SignalObj = &signal;
        enter(starter);
        EXPECT_TRUE(controller.Active);
        EXPECT_FLOAT_EQ(controller.Accel, 2.0f);
        EXPECT_TRUE(signal.SignalOn);
        EXPECT_FALSE(starter.gameObject().activeSelf());
        EXPECT_EQ(note(), c.note);
    }
}

// With type CrosedTrigger the volume is not for the player's locomotive: entering it neither
// starts the other train nor uses up the volume, even though it also carries the XPTrigger tag.
TEST_F(TrainEngineTest, OtherComputerTriggersAreLeftToTheComputerTrains) {
    GameObject& aiTrain = world.create("AITrain");
    auto& controller = aiTrain.addComponent<game::AITrainController>();
    engine::Collider& crossing = volume("Crossing", "XPTrigger");
    auto& trigger = crossing.gameObject().addComponent<game::AITrigger>();
    trigger.AITrain = &aiTrain;
    trigger.TriggerType = game::TriggerType::CrosedTrigger;
    enter(crossing);
    EXPECT_FALSE(controller.Active);
    EXPECT_TRUE(crossing.gameObject().activeSelf());
}

TEST_F(TrainEngineTest, CharEnablerShowsOrHidesItsCharacters) {
    for (bool show : {true, false}) {
        level->NoteTextPop->text.clear();
        GameObject& people = world.create("People");
        // The characters begin in the opposite state, so the check can pass only if the volume
        // changed them. The note appears only when they are shown.
        people.setActive(!show);
        engine::Collider& v = volume("Chars");
        auto& chars = v.gameObject().addComponent<game::CharEnabler>();
        chars.CharSet = &people;
        chars.enabler = show;
        enter(v);
        EXPECT_EQ(people.activeSelf(), show);
        EXPECT_EQ(note(), show ? "STATION APPROACING" : "");
    }
}

// ---- Turn switches ----

TEST_F(TrainEngineTest, TurnSwitchFollowsTheLastChoiceWhileTheLeadIsOnTheEntryPiece) {
    // Makes a track piece with its own object and index. The returned reference stays usable
    // because the component belongs to an object in the world.
    auto track = [&](const char* name, int index) -> game::Track& {
        auto& t = world.create(name).addComponent<game::Track>();
        t.TrackIndex = index;
        return t;
    };
    game::Track& entry = track("Entry", 4);
    game::Track& leftBranch = track("Left", 5);
    game::Track& rightBranch = track("Right", 6);
    engine::Collider& switchVolume = volume("Switch");
    auto& turn = switchVolume.gameObject().addComponent<game::TurnTrigger>();
    turn.EntryTrack = &entry;
    turn.LeftTrack = &leftBranch;
    turn.RightTrack = &rightBranch;
    GameObject& player = world.create("PlayerTrain");
    // The player stays inactive while its cart and controller are added, so both are in place when
    // it is activated.
    player.setActive(false);
    auto& cart = player.addChild("Loco").addComponent<game::TrackCart>();
    auto& controller = player.addComponent<game::TrainController>();
    player.setActive(true);
    level->trainController = &controller;
    // The first cart is the lead, and its CurrentTrack decides whether the switch still listens to
    // the player.
    controller.FirstCart = &cart;

    cart.CurrentTrack = &entry;
    // Choosing left joins the pieces in both directions: the entry's next is the left branch and
    // that branch's previous is the entry. Changing the choice while the lead is still on the
    // entry moves the link to the right branch.
    level->LeftTurn = true;
    stay(switchVolume);
    EXPECT_EQ(entry.NextTrack.get(), &leftBranch);
    EXPECT_EQ(leftBranch.PrevTrack.get(), &entry);
    level->LeftTurn = false;
    stay(switchVolume);
    EXPECT_EQ(entry.NextTrack.get(), &rightBranch);

    // Once the lead has left the entry piece the choice no longer matters.
    cart.CurrentTrack = &rightBranch;
    // Asking for left would move the link back if the switch still listened, so an unchanged right
    // branch shows the choice is locked.
    level->LeftTurn = true;
    stay(switchVolume);
    EXPECT_EQ(entry.NextTrack.get(), &rightBranch);
}

}  // namespace
}  // namespace tracksidetest
