// The tractor of every shipped traffic level: it waits short of its barrier while the barrier is
// down, its wheels still, and once the barrier rises it crosses the line and leaves.

#include <gtest/gtest.h>

#include <vector>

#include "QuietTrafficLevel.h"
#include "engine/path/PathFollower.h"
#include "game/traffic/Movement.h"
#include "game/traffic/WheelRotate.h"

namespace {

class TrafficTractor : public e2e::QuietTrafficLevel {
protected:
    void SetUp() override {
        QuietTrafficLevel::SetUp();
        if (HasFatalFailure()) return;
        const auto tractors = road().getComponentsInChildren<game::WheelRotate>();
        ASSERT_EQ(tractors.size(), 1u);
        tractor = tractors[0];
        ASSERT_TRUE(tractor->barrierMovement);
    }

    float fromBarrier() const {
        return glm::distance(tractor->transform().position(),
                             tractor->barrierMovement->transform().position());
    }

    game::WheelRotate* tractor = nullptr;
};

TEST_P(TrafficTractor, WaitsShortOfItsLoweredBarrierAndCrossesOnceItRises) {
    game::Movement& barrier = *tractor->barrierMovement;
    ASSERT_TRUE(barrier.isMouseUp);
    barrier.Tap();
    const auto* follower = tractor->gameObject().getComponent<engine::PathFollower>();
    const engine::Vec3 start = tractor->transform().position();
    steps(20 * 60);
    EXPECT_TRUE(follower->isPaused());
    EXPECT_FALSE(tractor->isRotate);
    EXPECT_GE(fromBarrier(), 3.5f);
    EXPECT_LE(fromBarrier(), 7.0f);
    // It is held on its way in, not after it has passed the arm.
    EXPECT_LT(glm::distance(start, tractor->transform().position()),
              glm::distance(start, barrier.transform().position()));

    barrier.Tap();
    steps(2);
    EXPECT_TRUE(tractor->isRotate);
    steps(30 * 60);
    EXPECT_FALSE(tractor->gameObject().activeSelf()) << "the tractor reached the end of its track and left";
}

INSTANTIATE_TEST_SUITE_P(Levels, TrafficTractor, ::testing::Range(0, 16));

}  // namespace
