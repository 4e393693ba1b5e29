/*
 * Wakes a tutorial object under different stored flags and checks its hand, the time scale and the
 * flag afterwards. Outside a level a flag of 0 shows the hand and starts time again; inside a
 * level the flag becomes 1 and the rest is left alone.
 */
#include "game/shell/First_Time_Hand.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"

namespace {

namespace keys = game::keys;

struct Case {
    bool inLevel;
    int firstTime;
    bool handsShown;
    int firstTimeAfter;
};

TEST(First_Time_Hand, ShowsHandsUntilALevelMarksTheTutorialSeen) {
    const Case cases[] = {
        {false, 0, true, 0}, {false, 1, false, 1}, {false, 7, false, 7},  // a damaged flag hides the hands
        {true, 0, false, 1},  // in a level: only marks it seen, leaves its hands alone
        {true, 1, false, 1}, {true, 7, false, 1},
    };
    for (const Case& c : cases) {
        engine::MemorySettings store;
        engine::World world;
        world.setService<engine::SettingsStore>(&store);
        store.setInt(keys::FirstTime, c.firstTime);
        // Time starts stopped, so a scale of 1 afterwards proves that the component set it.
        world.time().setTimeScale(0);
        auto& tutorial = world.create("Tutorial");
        tutorial.setActive(false);
        auto& hand = world.create("Hand");
        hand.setActive(false);
        auto& hands = tutorial.addComponent<game::First_Time_Hand>();
        hands.Off_FT_InGamePlay = c.inLevel;
        hands.Hand.emplace_back(&hand);
        // Waking the object comes last, because the component acts on the mode and hand it finds
        // then.
        tutorial.setActive(true);
        EXPECT_EQ(hand.activeSelf(), c.handsShown) << c.firstTime;
        EXPECT_EQ(world.time().timeScale(), c.handsShown ? 1.0f : 0.0f);
        EXPECT_EQ(store.getInt(keys::FirstTime), c.firstTimeAfter);
    }
}

}  // namespace
