// ObjectOnOff and HideObject: objects switched with delays, and what a deactivation undoes.
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "game/career/HideObject.h"
#include "game/career/ObjectOnOff.h"

namespace tracksidetest {
namespace {

// The switcher is built on an inactive object, so its lists and delays are complete before a test
// activates it and the delays begin to count.
class ObjectOnOffTest : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        owner = &hidden("Switcher");
        switcher = &owner->addComponent<game::ObjectOnOff>();
        shown = &hidden("Shown");
        removed = &world.create("Removed");
        // Each list carries a null entry, once after and once before the real object, so a switch
        // has to skip empty slots and still reach the rest.
        switcher->On = {shown, nullptr};
        switcher->Off = {nullptr, removed};
        switcher->OnDelay = 1;
        switcher->OffDelay = 2;
        switcher->JustOn = true;
        switcher->JustOff = true;
    }
    GameObject* owner = nullptr;
    game::ObjectOnOff* switcher = nullptr;
    GameObject* shown = nullptr;
    GameObject* removed = nullptr;
};

TEST_F(ObjectOnOffTest, SwitchesEachListAfterItsOwnDelay) {
    owner->setActive(true);
    // Checks fall at 0.9 s, 1.1 s and 2.1 s after activation: before the on delay of 1, between
    // the two delays, and after the off delay of 2.
    run(0.9f);
    EXPECT_FALSE(shown->activeSelf());
    run(0.2f);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(removed->activeSelf());
    run(1);
    EXPECT_FALSE(removed->activeSelf());

    // Deactivating the owner puts both lists back at once, without any delay.
    owner->setActive(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(removed->activeSelf());
}

TEST_F(ObjectOnOffTest, DeactivatedBeforeTheDelaySwitchesNothingOnLater) {
    owner->setActive(true);
    run(0.5f);
    // Half a second in, neither delay has passed; the three seconds that follow would cover both
    // if they were still pending.
    owner->setActive(false);
    run(3);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(removed->activeSelf());
}

TEST_F(ObjectOnOffTest, ListsNotSwitchedAreLeftAlone) {
    switcher->JustOn = false;
    switcher->JustOff = false;
    owner->setActive(true);
    run(3);
    owner->setActive(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(removed->activeSelf());
}

TEST_F(ObjectOnOffTest, HideObjectHidesItselfAfterItsDelayInGameTime) {
    GameObject& note = hidden("Note");
    note.addComponent<game::HideObject>().DelayOff = 2;
    note.setActive(true);
    world.time().setTimeScale(0);
    // Three seconds at time scale 0 count for nothing towards the delay of 2, so the note goes
    // only between 1.9 s and 2.1 s after time restarts.
    run(3);
    EXPECT_TRUE(note.activeSelf());
    world.time().setTimeScale(1);
    run(1.9f);
    EXPECT_TRUE(note.activeSelf());
    run(0.2f);
    EXPECT_FALSE(note.activeSelf());
}

}  // namespace
}  // namespace tracksidetest
