// A traffic train: every run goes the other way with that way's indicator, it leaves at the end of
// the line, and it comes back after a whole number of seconds from 3 to 11.
#include <gtest/gtest.h>

#include <set>

#include "TrafficScene.h"

namespace {

class TrafficTrain : public ::testing::Test {
protected:
    TrafficTrain() {
        train.p1 = scene.level->P1r;
        train.p2 = scene.level->P1l;
        train.Dir1 = scene.level->T1_IndicatorLeft;
        train.Dir2 = scene.level->T1_IndicatorRight;
        // The controller's own start would set its trains off; this train is driven by hand.
        scene.level->AllTrains.clear();
    }
    // Frames until the train shows again, at most 15 s of them.
    float secondsAway() {
        int frames = 0;
        while (!train.gameObject().activeSelf() && frames < 15 * 60) {
            scene.run(1.0f / 60);
            ++frames;
        }
        return float(frames) / 60;
    }

    testsupport::TrafficScene scene;
    game::Traincontrol& train = *scene.trains[0];
};

TEST_F(TrafficTrain, AlternatesItsWayAndItsIndicatorAndPausesAWholeThreeToElevenSeconds) {
    std::set<float> pauses;
    for (int run = 0; run < 12; ++run) {
        if (run == 0) train.OnTrain();
        const bool first = run % 2 == 0;
        ASSERT_TRUE(train.gameObject().activeSelf());
        EXPECT_EQ(train.Path.get(), (first ? train.p1 : train.p2).get()) << "run " << run;
        EXPECT_EQ(train.Dir1->activeSelf(), first);
        EXPECT_EQ(train.Dir2->activeSelf(), !first);
        EXPECT_TRUE(train.Sp->isMoving());
        const float pause = train.RepeatTime;
        EXPECT_EQ(pause, float(int(pause)));
        EXPECT_GE(pause, 3);
        EXPECT_LE(pause, 11);
        pauses.insert(pause);
        train.gameObject().setActive(false);
        EXPECT_FALSE(train.Dir1->activeSelf() || train.Dir2->activeSelf()) << "no indicator while it is away";
        EXPECT_NEAR(secondsAway(), pause, 1.5f / 60);
    }
    EXPECT_GT(pauses.size(), 2u) << "the pause is drawn anew each run";
}

TEST_F(TrafficTrain, LeavesTheLineAtAStopPointAndNothingElse) {
    train.OnTrain();
    scene.run(0.1f);
    engine::GameObject& post = scene.volume("Post", "Untagged", {500, 0, 500});
    engine::GameObject& end = scene.volume("LineEnd", "StopPoint", {500, 0, 500});
    train.onTriggerEnter(*post.getComponent<engine::Collider>());
    EXPECT_TRUE(train.gameObject().activeSelf());
    train.onTriggerEnter(*end.getComponent<engine::Collider>());
    EXPECT_FALSE(train.gameObject().activeSelf());
}

TEST_F(TrafficTrain, OnTheMainMenuItKeepsTheScenesPause) {
    train.MainMenu = true;
    train.RepeatTime = 20;
    train.OnTrain();
    EXPECT_EQ(train.RepeatTime, 20);
    train.Dir1 = nullptr;
    train.gameObject().setActive(false);
    EXPECT_NEAR(secondsAway(), 15, 0.01f) << "still away after 15 s";
}

}  // namespace
