// The player's controls on a junction layout: switches, the locks that hold them while a train
// crosses, signals, the tutorial triggers and a panel's entrance.
#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/TrackSwitching_Lock.h"
#include "game/junction/Trackstweener.h"
#include "game/junction/TriggerEvent_Junction.h"
#include "game/junction/TriggerEventwork.h"
#include "game/junction/TurnTrigger_AITrain.h"

namespace {

using engine::GameObject;
using junctiontest::JunctionLevel;

// A started junction level with two colliders to send into trigger volumes: one on an object
// tagged as a computer train, the other on a plain crate that the triggers must ignore.
class Controls : public JunctionLevel {
protected:
    void SetUp() override {
        JunctionLevel::SetUp();
        level(9, 9);
        startLevel();
        computerTrain = &world.create("Cart");
        // Locks and tutorial triggers tell a computer train by this tag, so the crate goes without
        // it.
        computerTrain->tag = "AITrain";
        trainCollider = &computerTrain->addComponent<engine::BoxCollider>();
        other = &world.create("Crate").addComponent<engine::BoxCollider>();
    }
    // Builds a switch whose entry track ends where two branches begin side by side, at x -1 and x
    // 1. The object is activated last, because the switch joins its tracks and sets its arrows
    // from DefaultLeft at that moment.
    game::TurnTrigger_AITrain& aSwitch(bool startLeft) {
        GameObject& object = world.create("Switch");
        object.setActive(false);
        auto& s = object.addComponent<game::TurnTrigger_AITrain>();
        s.EntryTrack = &track("Entry", {0, 0, 0}, 10);
        s.LeftTrack = &track("Left", {-1, 0, 10}, 10);
        s.RightTrack = &track("Right", {1, 0, 10}, 10);
        s.LeftIndicator = &object.addChild("LeftArrow");
        s.RightIndicator = &object.addChild("RightArrow");
        s.DefaultLeft = startLeft;
        object.setActive(true);
        return s;
    }
    // Calls the pointer handler directly, so a tap needs no camera, screen position or hit test.
    void tap(engine::Component& c) {
        engine::PointerEvent event;
        c.onPointerDown(event);
    }

    GameObject* computerTrain = nullptr;
    engine::Collider* trainCollider = nullptr;
    engine::Collider* other = nullptr;
};

TEST_F(Controls, ASwitchStartsOnItsDataBranchAndEachTapFlipsIt) {
    auto& s = aSwitch(true);
    EXPECT_EQ(s.EntryTrack->NextTrack.get(), s.LeftTrack.get());
    // The link is kept in both directions: a branch must also lead back to the entry, or a train
    // could not be followed backwards over the switch.
    EXPECT_EQ(s.LeftTrack->PrevTrack.get(), s.EntryTrack.get());
    EXPECT_TRUE(s.LeftIndicator->activeSelf());
    EXPECT_FALSE(s.RightIndicator->activeSelf());
    EXPECT_TRUE(s.leftSet());
    EXPECT_TRUE(world.log().contains("deafulat alue False"));
    tap(s);
    EXPECT_EQ(s.EntryTrack->NextTrack.get(), s.RightTrack.get());
    EXPECT_EQ(s.RightTrack->PrevTrack.get(), s.EntryTrack.get());
    EXPECT_FALSE(s.LeftIndicator->activeSelf());
    EXPECT_TRUE(s.RightIndicator->activeSelf());
    EXPECT_TRUE(world.log().contains("Mouse DownWoring"));
    tap(s);
    EXPECT_TRUE(s.leftSet());
    // A second switch, built with the opposite setting, shows that the starting side comes from
    // its data.
    EXPECT_TRUE(aSwitch(false).RightIndicator->activeSelf());
}

TEST_F(Controls, ATrainOnTheLockedStretchKeepsTheSwitchFromTaps) {
    auto& s = aSwitch(true);
    auto& lock = volume("Lock", 5).addComponent<game::TrackSwitching_Lock>();
    // The lock volume acts on the switch through this reference, and both volumes must name the
    // same one. This volume keeps the default TrackCondition, which locks.
    lock.AiTrain = &s;
    auto& unlock = volume("Unlock", 30).addComponent<game::TrackSwitching_Lock>();
    unlock.AiTrain = &s;
    unlock.TrackCondition = game::TrackSwitching_Lock::TrackLockSystem::Unlock;
    lock.onTriggerEnter(*other);
    EXPECT_FALSE(s.LockTrack) << "only computer trains lock";
    lock.onTriggerEnter(*trainCollider);
    EXPECT_TRUE(s.LockTrack);
    EXPECT_TRUE(world.log().contains("Lock Track"));
    tap(s);
    tap(s);
    EXPECT_EQ(s.EntryTrack->NextTrack.get(), s.LeftTrack.get());
    unlock.onTriggerEnter(*trainCollider);
    EXPECT_FALSE(s.LockTrack);
    tap(s);
    // The first tap after the release moves the switch from left to right, so the lock left it
    // able to turn.
    EXPECT_EQ(s.EntryTrack->NextTrack.get(), s.RightTrack.get());
}

TEST_F(Controls, ASignalComesOnGreenAndEachTapTurnsIt) {
    GameObject& object = world.create("Signal");
    object.setActive(false);
    auto& signal = object.addComponent<game::Signal_Train>();
    signal.RedLight = &object.addChild("Red");
    signal.GreenLight = &object.addChild("Green");
    // Set to red before the activation, to show that coming on turns the signal green whatever the
    // data says. SignalOn being true means red.
    signal.SignalOn = true;
    object.setActive(true);
    EXPECT_FALSE(signal.SignalOn);
    EXPECT_TRUE(signal.GreenLight->activeSelf());
    tap(signal);
    // One tap has to change the flag and both lights together, since other objects read the flag
    // while the player sees the lights.
    EXPECT_TRUE(signal.SignalOn);
    EXPECT_TRUE(signal.RedLight->activeSelf());
    EXPECT_FALSE(signal.GreenLight->activeSelf());
    EXPECT_TRUE(world.log().contains("Mouse DownWoring"));
    EXPECT_TRUE(world.log().contains("Mouse Down Pressed"));
    tap(signal);
    EXPECT_FALSE(signal.SignalOn);
}

TEST_F(Controls, ATutorialTriggerShowsItsHintSlowsTheGameAndIsGone) {
    GameObject& hint = world.create("Hint");
    hint.setActive(false);
    auto& trigger = volume("Tutorial", 40).addComponent<game::TriggerEvent_Junction>();
    // The hint is shown through an action list, so a trigger can call other methods without a
    // change in its code.
    trigger.TriggerWork.push_back({&hint, "SetActive", true});
    trigger.onTriggerEnter(*other);
    // Staying active after the crate matters, because a trigger that has fired switches itself off
    // and would miss the train.
    EXPECT_TRUE(trigger.gameObject().activeSelf()) << "only a computer train fires it";
    trigger.onTriggerEnter(*trainCollider);
    EXPECT_TRUE(hint.activeSelf());
    // Almost stopped but not zero: at this scale one real second moves the game by 0.00001
    // seconds.
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.00001f);
    EXPECT_FALSE(trigger.gameObject().activeSelf());
    // The hint's own action brings the time back.
    manager->Resume();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);

    auto& quiet = volume("Note", 50).addComponent<game::TriggerEvent_Junction>();
    // With dontPause set the trigger leaves the time scale as it is, here the 1 that Resume
    // restored.
    quiet.dontPause = true;
    quiet.onTriggerEnter(*trainCollider);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(Controls, ASignalHintFiresOnlyForTheSignalStateItIsAboutAndGoesEitherWay) {
    GameObject& object = world.create("Signal");
    auto& signal = object.addComponent<game::Signal_Train>();
    GameObject& hint = world.create("Hint");
    hint.setActive(false);
    // Builds a trigger for one signal state: true stands for red, false for green. Both share one
    // hint, so the red one must be tried first, while the hint is still hidden.
    const auto hintFor = [&](bool red) -> game::TriggerEventwork& {
        auto& t = volume("SignalTutorial", 40).addComponent<game::TriggerEventwork>();
        t.SignalCheck = &signal;
        t.SignalCondition = red;
        t.TriggerWork.push_back({&hint, "SetActive", true});
        return t;
    };
    auto& whileRed = hintFor(true);
    whileRed.onTriggerEnter(*trainCollider);
    // The signal is green, so the hint about a red one neither shows nor slows the game, yet its
    // trigger is used up all the same.
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(whileRed.gameObject().activeSelf());
    auto& whileGreen = hintFor(false);
    whileGreen.onTriggerEnter(*trainCollider);
    // The same green signal now matches the condition, so the hint appears and time slows.
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.00001f);
    EXPECT_FALSE(whileGreen.gameObject().activeSelf());
}

TEST_F(Controls, APanelsEntranceSlidesItsElementsInAndHoldsItsButtonsForAMoment) {
    GameObject& panel = world.create("Panel");
    panel.setActive(false);
    auto& entrance = panel.addComponent<game::Trackstweener>();
    GameObject& title = panel.addChild("Title");
    title.transform.setPosition({640, 500, 0});
    GameObject& badge = panel.addChild("Badge");
    GameObject& footer = panel.addChild("Footer");
    footer.transform.setPosition({640, 100, 0});
    auto& button = panel.addChild("Next").addComponent<engine::Image>();
    // The empty first slot checks that a gap in the list is passed over and the title after it
    // still slides in.
    entrance.movefrom_obj = {nullptr, &title};
    entrance.scalefrom_obj = {&badge};
    // These elements come from below: the footer has to start under its resting height of 100 and
    // rise to it.
    entrance.fromDown_obj = {&footer};
    entrance.Test = {&button};
    // Activation notes where each element rests, moves it to its start and makes the button ignore
    // touches, all before the first frame. Positions must therefore be set earlier.
    panel.setActive(true);
    EXPECT_FALSE(button.raycastTarget);
    EXPECT_TRUE(world.log().contains("Footer :a: (640.00, 100.00, 0.00)"));
    // Each element waits at its start for its turn.
    EXPECT_FLOAT_EQ(title.transform.position().y, 1000);
    run(0.1f);
    // After 0.1 seconds the title has not left its start at 1000, while shortly afterwards the
    // footer and the badge are seen still short of their ends.
    EXPECT_FLOAT_EQ(title.transform.position().y, 1000);
    run(0.05f);
    EXPECT_LT(footer.transform.position().y, 100);
    EXPECT_LT(badge.transform.localScale.x, 0.5f);
    run(0.5f);
    // Released by 0.65 seconds, before the final positions are checked at 0.85.
    EXPECT_TRUE(button.raycastTarget);
    run(0.2f);
    EXPECT_FLOAT_EQ(title.transform.position().y, 500);
    EXPECT_FLOAT_EQ(footer.transform.position().y, 100);
    EXPECT_FLOAT_EQ(badge.transform.localScale.x, 1);
}

TEST_F(Controls, APanelShownForTheFirstTimeSlidesItsElementsToWhereTheirRectsPlaceThem) {
    GameObject& panel = world.create("Panel");
    panel.setActive(false);
    panel.addComponent<engine::RectTransform>();
    auto& entrance = panel.addComponent<game::Trackstweener>();
    GameObject& title = panel.addChild("Title");
    // The place is given through the rect alone. The transform has not been updated from it when
    // the panel opens, so the entrance must work out the resting place from the rect first.
    title.addComponent<engine::RectTransform>().anchoredPosition = {0, 250};
    entrance.fromDown_obj = {&title};
    panel.setActive(true);
    // Never laid out yet: the slide ends at the rect's place, not at where the object was made.
    EXPECT_TRUE(world.log().contains("Title :a: (0.00, 250.00, 0.00)"));
    // Longer than the 0.85 seconds that the entrance above is given to finish.
    run(1.0f);
    EXPECT_FLOAT_EQ(title.transform.localPosition.y, 250);
    // Transform and rect must agree at the end, or a later layout could move the title away from
    // where the slide left it.
    EXPECT_FLOAT_EQ(title.getComponent<engine::RectTransform>()->anchoredPosition.y, 250);
}

}  // namespace
