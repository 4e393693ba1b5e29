/*
 * Runs a playing timeline beside a title card in short steps, checking that the card pauses it
 * soon after being shown, then resumes it and hides itself.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/anim/PlayableDirector.h"
#include "game/career/TimeLinePause.h"

namespace tracksidetest {
namespace {

using TimeLinePauseTest = TracksideLevel;

TEST_F(TimeLinePauseTest, HoldsTheTimelineThenLetsItRunOn) {
    auto& timeline = world.create("CutScene").addComponent<engine::PlayableDirector>();
    timeline.duration = 20;
    timeline.play();
    GameObject& card = hidden("TitleCard");
    card.addComponent<game::TimeLinePause>().line = &timeline;
    card.setActive(true);
    run(0.15f);
    EXPECT_TRUE(timeline.isPlaying());
    run(0.1f);
    EXPECT_EQ(timeline.state(), engine::DirectorState::Paused);
    const float heldAt = timeline.currentTime();
    // The checks bracket both changes: the pause falls between 0.15 s and 0.25 s after activation,
    // the release between 1.85 s and 1.95 s.
    run(1.6f);
    EXPECT_EQ(timeline.state(), engine::DirectorState::Paused);
    EXPECT_FLOAT_EQ(timeline.currentTime(), heldAt);
    EXPECT_TRUE(card.activeSelf());
    run(0.1f);
    EXPECT_TRUE(timeline.isPlaying());
    EXPECT_FALSE(card.activeSelf());
}

}  // namespace
}  // namespace tracksidetest
