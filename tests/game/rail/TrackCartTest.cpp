// Carts on the rails: following curves, crossing piece ends and switches, end stops, coupling,
// the drive and drag settings, the speed shown, computer trains and contacts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/career/TrainEngine.h"
#include "game/rail/AITrainController.h"
#include "support/RailScene.h"

namespace railtest {
namespace {

// Uses EXPECT rather than ASSERT, so one bad axis does not hide the other two. The tolerance
// applies to each axis separately, not to the distance between the points.
void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Puts a train on the rail and keeps its carts in train order. drive() appends to the list and
// lead() takes its front, so a test that builds several trains has to clear the list before each
// one, or lead() would still name a cart of the earlier train.
class TrackCarts : public RailScene {
protected:
    std::vector<game::TrackCart*> carts;

    // The player's train on `on`, its leader nearest to `at`, then coasting at `speed` with no drag.
    void coast(game::Track& on, const Vec3& at, float speed, int count = 1, float coupling = 5) {
        // Speed and drag are set after drive() has let the train line up, and on all its carts,
        // not just the leader. With no drag the distance covered is simply speed times time, which
        // the exact distances below depend on.
        drive(on, at, count, coupling);
        for (auto* cart : carts) {
            cart->drag = 0;
            cart->Speed = speed;
        }
    }
    void drive(game::Track& on, const Vec3& at, int count = 1, float coupling = 5) {
        game::TrainController& train = playerTrain(on, at, count, coupling);
        for (const auto& cart : train.AllCarts) carts.push_back(cart.get());
        run(0.06f);  // the train wakes, lines up and stands
    }
    game::TrackCart& lead() { return *carts.front(); }
};

TEST_F(TrackCarts, FollowsAStraightAtItsSpeedFacingAlongIt) {
    // The cart is put down 0.4 to the side of the rail, at z 2. After one second at 3 units/s it
    // stands at 2 + 3 = 5.
    game::Track& line = straight("Line", Vec3(0), 20);
    coast(line, Vec3(0.4f, 0, 2), 3);
    EXPECT_NEAR(lead().Distance, 2, 1e-4f);  // snapped onto the rail
    run(1);
    EXPECT_NEAR(lead().Distance, 5, 1e-3f);
    expectNear(lead().transform().position(), Vec3(0, 0, 5));
    expectNear(lead().transform().forward(), Vec3(0, 0, 1));
}

TEST_F(TrackCarts, RollsOntoNextTrackAndAroundAnArc) {
    game::Track& line = straight("Line", Vec3(0), 10);
    game::Track& bend = arc("Bend", Vec3(0, 0, 10), 10, 90);
    link(line, bend);
    // The cart starts 2 units before the joint and covers 4, so 2 units are left over for the arc.
    // On radius 10 that is an angle of 2 / 10 = 0.2 radians, which gives the sine and cosine
    // expected below.
    coast(line, Vec3(0, 0, 8), 4);
    run(1);
    EXPECT_EQ(lead().CurrentTrack, &bend);
    EXPECT_NEAR(lead().Distance, 2, 1e-3f);
    expectNear(lead().transform().position(), Vec3(10 * (1 - std::cos(0.2f)), 0, 10 + 10 * std::sin(0.2f)));
    expectNear(lead().transform().forward(), Vec3(std::sin(0.2f), 0, std::cos(0.2f)));
}

TEST_F(TrackCarts, BacksOntoPrevTrackWhenRunningBackward) {
    game::Track& line = straight("Line", Vec3(0), 10);
    game::Track& bend = arc("Bend", Vec3(0, 0, 10), 10, 90);
    link(line, bend);
    // The starting point is 0.1 radians round the arc, which is 1 unit along it. Going back 3
    // units uses up that 1 and then 2 of the straight, ending at z = 10 - 2 = 8.
    coast(bend, Vec3(10 * (1 - std::cos(0.1f)), 0, 10 + 10 * std::sin(0.1f)), -3);
    EXPECT_NEAR(lead().Distance, 1, 0.1f);
    run(1);
    EXPECT_EQ(lead().CurrentTrack, &line);
    EXPECT_NEAR(lead().transform().position().z, 8, 0.1f);
}

TEST_F(TrackCarts, ASwitchedJunctionSendsTheTrainDownTheChosenBranch) {
    for (const bool toLeft : {true, false}) {
        SCOPED_TRACE(toLeft ? "left" : "right");
        game::Track& entry = straight("Entry", Vec3(0), 10);
        game::Track& left = arc("Left", Vec3(0, 0, 10), 10, -90);
        game::Track& right = arc("Right", Vec3(0, 0, 10), 10, 90);
        link(entry, right);
        link(entry, left);
        // Thrown while the train already stands on the entry piece.
        carts.clear();
        // Two carts 3 apart do not fit with the leader at 2, so they line up at 3 and 0. Three
        // seconds at 5 units/s then carry them 15 units, to 8 and 5 along the branch, short of its
        // end at about 15.7.
        coast(entry, Vec3(0, 0, 2), 5, 2, 3);
        // Set after both links were made, so the outcome depends on this pointer and not on which
        // branch was linked last.
        entry.NextTrack = toLeft ? &left : &right;
        run(3);
        game::Track& branch = toLeft ? left : right;
        EXPECT_EQ(carts[0]->CurrentTrack, &branch);
        EXPECT_EQ(carts[1]->CurrentTrack, &branch);
        // The left arc bends toward negative x and the right one toward positive x, so the sign of
        // x tells the branches apart independently of CurrentTrack.
        EXPECT_EQ(carts[0]->transform().position().x < 0, toLeft);
        freshScene();
    }
}

TEST_F(TrackCarts, CartsBehindAMergeStayOnTheBranchTheyCameBy) {
    // Two branches join one line; the line's PrevTrack names only the other branch.
    game::Track& other = straight("Other", Vec3(-3, 0, 0), 10);
    game::Track& branch = straight("Branch", Vec3(0), 10);
    game::Track& joined = straight("Joined", Vec3(0, 0, 10), 20);
    link(other, joined);
    // Joined by hand in one direction, so the joined line's PrevTrack keeps naming the other
    // branch.
    branch.NextTrack = &joined;
    // The carts start at 8 and 4. After one second the leader is 1 unit onto the joined line and
    // the second cart is at 7 on its branch. Placing that cart by walking back from the leader
    // through PrevTrack would put it on the other branch, at x = -3.
    coast(branch, Vec3(0, 0, 8), 3, 2, 4);
    run(1);
    EXPECT_EQ(carts[0]->CurrentTrack, &joined);
    EXPECT_EQ(carts[1]->CurrentTrack, &branch);
    EXPECT_NEAR(carts[1]->transform().position().x, 0, 1e-4f);
    // Two more seconds bring the second cart to 4 + 9 = 13, which is 3 units onto the joined line,
    // with the leader 4 ahead at 7.
    run(2);
    EXPECT_EQ(carts[1]->CurrentTrack, &joined);
    EXPECT_NEAR(railGap(*carts[0], *carts[1]), 4, 1e-3f);
}

TEST_F(TrackCarts, StopsAtADeadEndAndStaysThereUnderDrive) {
    game::Track& line = straight("Line", Vec3(0), 10);
    // Unhindered, the cart would reach 7 + 5 = 12, so it has to be held at the end of the 10-unit
    // line and lose its speed there.
    coast(line, Vec3(0, 0, 7), 5);
    run(1);
    EXPECT_FLOAT_EQ(lead().Distance, 10);
    EXPECT_EQ(lead().Speed, 0);
    // Full drive against the end must not build up speed either, so Speed is compared with exactly
    // 0 and not with a tolerance.
    accelerator->setValue(1);
    run(2);
    EXPECT_FLOAT_EQ(lead().Distance, 10);
    EXPECT_EQ(lead().Speed, 0);
}

TEST_F(TrackCarts, CartsKeepTheirCouplingDistanceThroughACurve) {
    game::Track& in = straight("In", Vec3(0), 20);
    game::Track& bend = arc("Bend", Vec3(0, 0, 20), 10, 90);
    game::Track& out = straight("Out", Vec3(10, 0, 30), 20, 90);
    link(in, bend);
    link(bend, out);
    // The leader at 15 puts the followers at 11 and 7. The run of 300 steps lasts 6 seconds and
    // covers 30 units, so the last cart goes from 7 to 37. The first straight and the arc together
    // are 20 + 15.7 = 35.7 long, which leaves it about 1.3 units onto the last piece.
    coast(in, Vec3(0, 0, 15), 5, 3, 4);
    EXPECT_FLOAT_EQ(carts[1]->Distance, 11);
    EXPECT_FLOAT_EQ(carts[2]->Distance, 7);
    for (int step = 1; step <= 300; ++step) {
        // The gap is measured after each short step, so a slip while a cart crosses a joint is
        // caught even if the spacing recovers later.
        run(0.02f);
        for (int i = 1; i < 3; ++i)
            ASSERT_NEAR(railGap(*carts[i - 1], *carts[i]), 4, 1e-3f) << "step " << step;
        // Step 100 is 2 seconds and 10 units in: the leader is at 25 and the second cart at 21, or
        // 5 and 1 units along the arc.
        if (step == 100) {
            // Both leading carts on the arc: the chord of 4 units of arc of radius 10.
            ASSERT_EQ(carts[1]->CurrentTrack, &bend);
            const float chord =
                glm::length(carts[0]->transform().position() - carts[1]->transform().position());
            // The carts are 4 / 10 = 0.4 radians apart, so the chord is 2 x 10 x sin(0.2), about
            // 3.97. Coupling keeps the distance along the rail, so the straight-line distance has
            // to come out a little under 4.
            EXPECT_NEAR(chord, 20 * std::sin(0.2f), 1e-3f);
        }
    }
    EXPECT_EQ(carts[2]->CurrentTrack, &out);
}

TEST_F(TrackCarts, ATrainBackingUpStopsWhenItsLastCartReachesTheEnd) {
    game::Track& line = straight("Line", Vec3(0), 20);
    // The carts start at 15, 11 and 7. Ten units backward would take the last one to -3, so the
    // whole train stops when that cart reaches 0, leaving the leader at 2 x 4 = 8.
    coast(line, Vec3(0, 0, 15), -5, 3, 4);
    run(2);
    EXPECT_NEAR(carts[2]->Distance, 0, 1e-4f);
    EXPECT_NEAR(carts[0]->Distance, 8, 1e-4f);
    EXPECT_EQ(lead().Speed, 0);
}

TEST_F(TrackCarts, ATrainPutDownTooNearTheEndLinesUpFromIt) {
    game::Track& line = straight("Line", Vec3(0), 20);
    // Two couplings of 4 need 8 units of rail behind the leader, but it is put down at 2. The
    // train is moved forward until its last cart stands at 0.
    drive(line, Vec3(0, 0, 2), 3, 4);
    EXPECT_FLOAT_EQ(carts[0]->Distance, 8);
    EXPECT_FLOAT_EQ(carts[1]->Distance, 4);
    EXPECT_FLOAT_EQ(carts[2]->Distance, 0);
}

TEST_F(TrackCarts, DriveIsScaledByTheTrainsFactorUpToThePiecesTargetSpeed) {
    struct Case {
        float slider;
        game::DriveDirection direction;
        float seconds;
        float speed;
    };
    // Default drive: target 4.5 units/s, 2 units/s gained per second at full drive.
    const Case cases[] = {
        {1, game::DriveDirection::Forward, 1, 2},   {0.5f, game::DriveDirection::Forward, 1, 1},
        {0, game::DriveDirection::Forward, 1, 0},   {1, game::DriveDirection::Forward, 5, 4.5f},
        {1, game::DriveDirection::Backward, 1, -2}, {1, game::DriveDirection::Both, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " for " << c.seconds << " s");
        game::Track& line = straight("Line", Vec3(0, 0, 0), 200);
        line.acceleration.direction = c.direction;
        carts.clear();
        // The train starts in the middle of a 200-unit line, so neither the forward nor the
        // backward cases come near an end stop, which would zero the speed.
        coast(line, Vec3(0, 0, 100), 0);
        accelerator->setValue(c.slider);
        run(c.seconds);
        EXPECT_NEAR(lead().Speed, c.speed, 0.05f);
        freshScene();
    }
}

TEST_F(TrackCarts, PiecesBrakesHoldCartsDownToTheirTargetSpeed) {
    game::Track& line = straight("Line", Vec3(0), 100);
    // The first number is the target speed and the second the speed lost per second. From 4 the
    // cart is at 2 after one second; the next second would take it to 0, but it is held at 1 and
    // stays there.
    line.brakes = {1.0f, 2.0f, game::DriveDirection::Both};
    coast(line, Vec3(0, 0, 10), 4);
    run(1);
    EXPECT_NEAR(lead().Speed, 2, 1e-3f);
    run(1);
    EXPECT_NEAR(lead().Speed, 1, 1e-3f);
    run(1);
    EXPECT_NEAR(lead().Speed, 1, 1e-3f);
}

TEST_F(TrackCarts, BrakingSlowsTheTrainToAStandWithoutRollingItBack) {
    game::Track& line = straight("Line", Vec3(0), 200);
    drive(line, Vec3(0, 0, 10));
    lead().Speed = 3;
    // The accelerator stays at full drive during the braking, so the train has to come to a stand
    // in spite of it. The long second run then shows that the speed ends at exactly 0 and does not
    // turn negative.
    accelerator->setValue(1);
    level->Brake(true);
    run(2);
    EXPECT_GT(lead().Speed, 0);
    EXPECT_LT(lead().Speed, 2);
    run(30);
    EXPECT_FLOAT_EQ(lead().Speed, 0);
}

TEST_F(TrackCarts, FirstCartFeedsTheTrainSpeedWithItsSign) {
    for (const float speed : {2.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        game::Track& line = straight("Line", Vec3(0), 200);
        carts.clear();
        coast(line, Vec3(0, 0, 100), speed, 2);
        // The second cart's speed is never shown, even when it differs.
        carts[1]->Speed = 9;
        run(0.02f);
        EXPECT_EQ(level->TrainSpeed, speed > 0 ? 33 : -33);  // 2 x 16.5
        freshScene();
    }
}

// Backing through an XP volume above the limit's size still scores: the volume reads the signed
// speed, which is below any limit.
TEST_F(TrackCarts, ReversingThroughAnXpVolumeScoresBelowTheLimit) {
    game::Track& line = straight("Line", Vec3(0), 200);
    coast(line, Vec3(0, 0, 100), -6);  // shown 99
    GameObject& loco = lead().gameObject();
    loco.tag = "Player";
    loco.addComponent<game::TrainEngine>();
    GameObject& xp = world.create("XP");
    xp.tag = "XPTrigger";
    xp.transform.setPosition({0, 0, 96});
    xp.addComponent<engine::BoxCollider>().isTrigger = true;
    // One second at -6 takes the cart from 100 to 94, right across the volume centred at 96. The
    // ASSERT that follows makes sure it got through before the score is judged.
    run(1);
    ASSERT_LT(lead().Distance, 95);
    EXPECT_LT(level->TrainSpeed, -60);
    EXPECT_EQ(level->LevelXP, 10);
}

TEST_F(TrackCarts, BodyOperationsSetSpeedAndDrag) {
    struct Case {
        const char* what;
        void (*operate)(game::TrackCart&);
        float speed;
        float drag;
    };
    // ApplyBrakes(2) moves the drag a fraction of 0.0002 of the way from 0.3 to 2, so it becomes
    // 0.3 + 1.7 x 0.0002 = 0.30034 and the speed is untouched.
    const Case cases[] = {
        {"ApplyBrakes", [](game::TrackCart& c) { c.ApplyBrakes(2); }, 3, 0.3f + 1.7f * 0.0002f},
        {"HardSTop", [](game::TrackCart& c) { c.HardSTop(); }, 0, 5},
        {"Stabilize", [](game::TrackCart& c) { c.Stabilize(); }, 0, 0.3f},
        {"MoveNow",
         [](game::TrackCart& c) {
             c.drag = 5;
             c.MoveNow();
         },
         3, 0.3f},
    };
    game::Track& line = straight("Line", Vec3(0), 200);
    drive(line, Vec3(0, 0, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One cart serves all the cases, so both values are put back before each operation. No
        // time runs between the call and the checks, which therefore see the operation's own
        // effect without drag or drive.
        lead().Speed = 3;
        lead().drag = 0.3f;
        c.operate(lead());
        EXPECT_FLOAT_EQ(lead().Speed, c.speed);
        EXPECT_FLOAT_EQ(lead().drag, c.drag);
    }
}

TEST_F(TrackCarts, ResetCartZeroesTheAcceleratorAndFreesTheCartTwoSecondsLater) {
    game::Track& line = straight("Line", Vec3(0), 200);
    drive(line, Vec3(0, 0, 10));
    accelerator->setValue(0.7f);
    lead().Speed = 3;
    lead().ResetCart();
    EXPECT_EQ(accelerator->value(), 0);
    EXPECT_EQ(lead().Speed, 0);
    EXPECT_EQ(lead().drag, 5);
    // The two runs bracket the two-second wait: at 1.9 seconds the holding drag of 5 is still on,
    // and at 2.1 it is back to 0.3.
    run(1.9f);
    EXPECT_EQ(lead().drag, 5);
    run(0.2f);
    EXPECT_FLOAT_EQ(lead().drag, 0.3f);
}

TEST_F(TrackCarts, CartWithoutAPieceTakesTheFirstNumberedOne) {
    game::Track& line = straight("Line", Vec3(5, 0, 0), 20);
    tracks->GameTracks.push_back(&line);
    GameObject& root = world.create("Train");
    root.setActive(false);
    std::vector<game::TrackCart*> made = addCarts(root, line, Vec3(5, 0, 6), 1, 5);
    // The piece is taken away while the train is still inactive, so the cart wakes without one and
    // has to find it in GameTracks. It then lands near 6, the z at which it was put down on a line
    // starting at z 0.
    made[0]->CurrentTrack = nullptr;
    root.addComponent<game::TrainController>();
    root.setActive(true);
    run(0.1f);
    EXPECT_EQ(made[0]->CurrentTrack, &line);
    EXPECT_NEAR(made[0]->Distance, 6, 0.2f);
}

class ComputerTrain : public TrackCarts {
protected:
    game::AITrainController* ai = nullptr;

    // The root stays inactive while the carts and the controller are set up, so they wake with
    // their direction, drag and computer-train flag already in place.
    void build(game::Track& on, const Vec3& at, bool reversed) {
        GameObject& root = world.create("AITrain");
        root.setActive(false);
        carts = addCarts(root, on, at, 2, 4);
        for (auto* cart : carts) {
            cart->isAITrain = true;
            cart->cartReversed = reversed;
            cart->drag = 0;
        }
        ai = &root.addComponent<game::AITrainController>();
        root.setActive(true);
        run(0.04f);
    }
};

TEST_F(ComputerTrain, StandsStillUntilActiveThenRunsItsOwnWay) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        game::Track& line = straight("Line", Vec3(0), 100);
        build(line, Vec3(0, 0, 50), reversed);
        ai->Accel = 1;
        // Accel is already set here, so a standing train shows that Active alone holds it back.
        run(1);
        EXPECT_EQ(carts[0]->Speed, 0);
        ai->Active = true;
        run(1);
        // A reversed train runs toward the piece's start, its second cart trailing on the far side.
        const float way = reversed ? -1.0f : 1.0f;
        EXPECT_GT(carts[0]->Speed * way, 0);
        EXPECT_NEAR(carts[1]->Distance - carts[0]->Distance, -4 * way, 1e-3f);
        // One second at Accel 1 carries the leader one unit, to 51 or 49. Its second cart is then
        // at 47 behind a forward train, or at 53 behind a reversed one.
        EXPECT_NEAR(carts[0]->Distance, 50 + way * 1, 0.05f);
        freshScene();
    }
}

// Counts the trigger enters heard by a trackside volume.
class EnterCounter : public engine::Component {
public:
    // Names are kept in the order the events arrive, so a repeated enter or a wrong order shows up
    // in the comparison, which a plain count would miss.
    std::vector<std::string> heard;
    void onTriggerEnter(engine::Collider& other) override { heard.push_back(other.gameObject().name); }
};

TEST_F(TrackCarts, CartCollidersRaiseTriggerEventsAsTheTrainPasses) {
    game::Track& line = straight("Line", Vec3(0), 50);
    GameObject& marker = world.create("Marker");
    marker.transform.setPosition(Vec3(0, 0, 20));
    marker.addComponent<engine::BoxCollider>().isTrigger = true;
    auto& counter = marker.addComponent<EnterCounter>();
    // The carts start at 10 and 6. After one second they are at 15 and 11, short of the marker at
    // 20; after three they are at 25 and 21, so both have entered it, the leader first.
    coast(line, Vec3(0, 0, 10), 5, 2, 4);
    run(1);
    EXPECT_TRUE(counter.heard.empty());
    run(2);
    EXPECT_EQ(counter.heard, (std::vector<std::string>{"Cart0", "Cart1"}));
}

// A free-standing body the kinematic train can meet (solid colliders meet a kinematic body only
// when one side is dynamic).
GameObject& looseBox(engine::World& world, const std::string& name, const Vec3& at) {
    GameObject& box = world.create(name);
    box.transform.setPosition(at);
    box.addComponent<engine::BoxCollider>();
    auto& body = box.addComponent<engine::Rigidbody>();
    // Nothing lies under the box, so gravity would drop it out of the train's way. The large mass
    // keeps a knock from pushing it far.
    body.useGravity = false;
    body.mass = 1000;
    return box;
}

TEST_F(TrackCarts, ASolidObstacleAheadStopsTheTrainUntilItBacksOff) {
    game::Track& line = straight("Line", Vec3(0), 50);
    looseBox(world, "Barricade", Vec3(0, 0, 20));
    // Two seconds take the cart to about 13, still running freely. Three more would bring it to 25
    // without the barricade, so a stop between 18 and 19.6 can only come from the contact at 20.
    coast(line, Vec3(0, 0, 5), 4);
    run(2);
    EXPECT_GT(lead().Distance, 12);
    run(3);
    const float stopped = lead().Distance;
    EXPECT_LT(stopped, 19.6f);
    EXPECT_GT(stopped, 18);
    EXPECT_EQ(lead().Speed, 0);
    // Backing away must work although the cart is still up against the obstacle: one second at -2
    // has to cover the full 2 units.
    lead().Speed = -2;
    run(1);
    EXPECT_NEAR(lead().Distance, stopped - 2, 1e-3f);
    // From 2 units back, two seconds at 4 would end 6 units past the first stop if the obstacle
    // were no longer noticed.
    lead().Speed = 4;
    run(2);
    // Met again where it stands now (the first knock may have nudged it on a little).
    EXPECT_GE(lead().Distance, stopped - 1e-3f);
    EXPECT_LT(lead().Distance, stopped + 1);
    EXPECT_EQ(lead().Speed, 0);
}

TEST_F(TrackCarts, SomethingTouchedFromTheSideDoesNotStopTheTrain) {
    game::Track& line = straight("Line", Vec3(0), 50);
    // The box stands one unit beside the rail, so the contact is sideways to the motion. The cart
    // must cover the whole 5 + 4 x 6 = 29 units and keep its speed.
    looseBox(world, "Shed", Vec3(1, 0, 20));
    coast(line, Vec3(0, 0, 5), 4);
    run(6);
    EXPECT_NEAR(lead().Distance, 29, 1e-3f);
    EXPECT_EQ(lead().Speed, 4);
}

}  // namespace
}  // namespace railtest
