// The hazards of a driving level: computer trains and "Failed" objects hit by the train's bodies,
// herds, helicopters, explosions and trackside effects.
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/career/AnimalsMove.h"
#include "game/career/ApplyForce.h"
#include "game/career/BodyCollisions.h"
#include "game/career/HeliChasingControl.h"
#include "game/career/HelisAnimationHandler.h"
#include "game/career/LuggageHandler.h"
#include "game/career/particleScript.h"
#include "game/rail/AITrainController.h"

namespace tracksidetest {
namespace {

using engine::Vec3;

// Gives every test a train body that reacts to collisions: a BodyCollisions on a child of the
// train, and an accident sound for it to play. Hits are handed to that component directly through
// bump(), so no test here depends on a real physics contact between trains.
class Hazards : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        // onceCall is static and outlives the world of a single test. Left set by an earlier hit,
        // it would keep the accident sound silent in a test that expects to hear it.
        game::BodyCollisions::onceCall = false;
        GameObject& sound = world.create("Accident");
        level->AccidentSound = &sound.addComponent<engine::AudioSource>();
        level->AccidentSound->clip = "horn";
        body = &train->addChild("Coach").addComponent<game::BodyCollisions>();
    }
    void TearDown() override {
        // Cleared on the way out too, so that tests of other fixtures in the same process don't
        // inherit a hit from here.
        game::BodyCollisions::onceCall = false;
        TracksideLevel::TearDown();
    }

    // Only gameObject is filled in, so the outcome can depend on nothing but the object hit: its
    // tag, its name and its parents.
    void bump(GameObject& other) {
        engine::Collision collision;
        collision.gameObject = &other;
        body->onCollisionEnter(collision);
    }
    // A computer train's wagon: under its train's root when `controlled`, a lone collider otherwise.
    GameObject& computerWagon(bool controlled) {
        GameObject& root = world.create(controlled ? "ComputerTrain" : "Sidings");
        // The controller sits on the root while the tag sits on the wagon. A hit on the wagon
        // therefore has to look upwards to find the train it belongs to.
        if (controlled) root.addComponent<game::AITrainController>();
        GameObject& wagon = root.addChild("Wagon");
        wagon.tag = "AITrain";
        return wagon;
    }
    game::BodyCollisions* body = nullptr;
};

TEST_F(Hazards, TheAccidentSoundPlaysOnlyAtTheFirstComputerTrainHitOfTheRun) {
    GameObject& wagon = computerWagon(true);
    bump(wagon);
    EXPECT_TRUE(world.log().contains("CollWagon"));
    EXPECT_TRUE(level->AccidentSound->isPlaying());
    EXPECT_TRUE(game::BodyCollisions::onceCall);
    run(0.55f);
    EXPECT_TRUE(level->LifePanel->activeSelf());
    EXPECT_EQ(level->AITrainCollided.get(), wagon.parent());

    level->RespawnTrain();
    // The sound may still be playing from the first hit. Stopped here, it can only be heard below
    // if the second hit starts it again.
    level->AccidentSound->stop();
    EXPECT_FALSE(wagon.parent()->activeSelf());
    // A fresh train is needed, as the respawn has just switched off the root of the first one.
    bump(computerWagon(true));
    EXPECT_TRUE(level->Crashed) << "a second hit crashes again";
    EXPECT_FALSE(level->AccidentSound->isPlaying()) << "but is silent";
}

TEST_F(Hazards, AComputerTrainWithoutItsControllerCrashesButIsNotRemovedAtRespawn) {
    GameObject& wagon = computerWagon(false);
    bump(wagon);
    run(0.55f);
    EXPECT_TRUE(level->LifePanel->activeSelf());
    // With no controller above the wagon no train is recorded, which leaves the respawn nothing to
    // switch off.
    EXPECT_EQ(level->AITrainCollided.get(), nullptr);
    level->RespawnTrain();
    EXPECT_TRUE(wagon.parent()->activeSelf());
    EXPECT_TRUE(wagon.activeSelf());
}

TEST_F(Hazards, AFailedObjectShowsTheFailedPanelAtOnceAndOtherObjectsDoNothing) {
    GameObject& rock = world.create("Rock");
    bump(rock);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    EXPECT_FALSE(level->Crashed);
    // The same object is hit again with only its tag changed, so the tag alone decides the
    // outcome.
    rock.tag = "Failed";
    bump(rock);
    // No time is run after the bump: the panel must be up when the handler returns, without the
    // wait allowed for the life panel. Crashed stays false, so this ending doesn't go through the
    // crash.
    EXPECT_TRUE(level->levelFailed->activeSelf());
    EXPECT_FALSE(level->Crashed);
}

TEST_F(Hazards, AnAnimalVolumeFiresOnceAndStartsTheAnimalsOnTheirPaths) {
    // Entries into the volume must come from real overlaps here, unlike in the helicopter and
    // spark tests, which call onTriggerEnter themselves.
    engine::Physics::install(world);
    GameObject& herd = world.create("Herd");
    herd.transform.setPosition({0, 0, 500});
    auto& volume = herd.addComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {10, 4, 2};
    auto& animals = herd.addComponent<game::AnimalsMove>();
    GameObject& cow = world.create("Cow");
    cow.transform.setPosition({20, 0, 0});
    auto& moves = cow.addComponent<engine::Animator>();
    moves.parameters = {{"Move", engine::AnimatorParameterType::Trigger, 0}};
    auto& path = cow.addComponent<engine::PathFollower>();
    path.points = {{20, 0, 0}, {20, 0, 50}};
    path.speed = 10;
    animals.Animals = {&moves};

    // Something else passing through leaves the herd grazing.
    GameObject& sheep = world.create("Sheep");
    sheep.transform.setPosition({0, 0, 400});
    sheep.addComponent<engine::BoxCollider>();
    sheep.addComponent<engine::Rigidbody>().isKinematic = true;
    // A step with the sheep 100 units short of the volume makes the move to 500 an entry from
    // outside rather than a start inside.
    run(0.1f);
    sheep.transform.setPosition({0, 0, 500});
    run(0.1f);
    EXPECT_TRUE(volume.enabled());
    EXPECT_FALSE(moves.isTriggerSet("Move"));

    // The train passes, reverses back through and passes again: the herd runs once.
    GameObject& loco = world.create("Loco");
    loco.tag = "Player";
    loco.transform.setPosition({0, 0, 450});
    loco.addComponent<engine::BoxCollider>();
    loco.addComponent<engine::Rigidbody>().isKinematic = true;
    // The sheep still stands in the volume. It is taken out so that only the locomotive can set
    // the herd off.
    sheep.setActive(false);
    run(0.1f);
    for (int pass = 0; pass < 3; ++pass) {
        // Passes 0 and 2 put the locomotive at 500, inside the volume, which reaches from 499 to
        // 501; pass 1 backs it out to 450. Pass 2 is thus a second true entry, and it must not
        // fire.
        loco.transform.setPosition({0, 0, pass % 2 ? 450.0f : 500.0f});
        run(0.1f);
        EXPECT_EQ(moves.isTriggerSet("Move"), pass == 0) << "pass " << pass;
        // Cleared after each pass, since a trigger left over from pass 0 would look like a new one
        // in pass 1.
        moves.resetTrigger("Move");
    }
    EXPECT_FALSE(volume.enabled());
    run(1);
    // At 10 units a second the cow could cover 10 units in this last second alone; asking for 5
    // leaves room for a late start.
    EXPECT_GT(cow.transform.position().z, 5) << "on its way along its path";
}

TEST_F(Hazards, AHelicopterClimbsOverAnObstacleAndComesDownTenSecondsLater) {
    GameObject& heli = world.create("Heli");
    auto& col = heli.addComponent<engine::BoxCollider>();
    col.isTrigger = true;
    auto& flight = heli.addComponent<engine::Animator>();
    flight.parameters = {{"Up", engine::AnimatorParameterType::Trigger, 0},
                         {"Down", engine::AnimatorParameterType::Trigger, 0}};
    auto& handler = heli.addComponent<game::HelisAnimationHandler>();
    handler.HelisAnimator = &flight;
    handler.Col = &col;
    GameObject& tower = world.create("Tower");
    tower.tag = "Obstacle";
    tower.transform.setPosition({500, 0, 0});
    handler.onTriggerEnter(tower.addComponent<engine::BoxCollider>());
    EXPECT_TRUE(flight.isTriggerSet("Up"));
    EXPECT_FALSE(col.enabled());
    // 9.9 s and then 0.2 s more bracket the ten-second wait: still off just before it, back on at
    // 10.1 s.
    run(9.9f);
    EXPECT_FALSE(col.enabled());
    run(0.2f);
    EXPECT_TRUE(col.enabled());
    EXPECT_TRUE(flight.isTriggerSet("Down"));
}

TEST_F(Hazards, AChasingHelicopterClosesOnItsTargetAndTurnsWithIt) {
    GameObject& heli = world.create("Heli");
    auto& chase = heli.addComponent<game::HeliChasingControl>();
    run(0.5f);
    EXPECT_EQ(heli.transform.position(), Vec3(0, 0, 0)) << "no target, no chase";
    GameObject& target = world.create("Target");
    target.transform.setPosition({0, 20, 100});
    target.transform.setEulerAngles({0, 90, 0});
    chase.TargetObj = &target;
    // The smoothing time is a share of the frame: the chaser keeps right on its target's place,
    // while it turns toward the target's heading over a few frames.
    run(1.0f / 60);
    // From the origin to (0, 20, 100) is the square root of 10400, about 102, so one frame must
    // close more than 95% of the gap.
    EXPECT_LT(glm::distance(heli.transform.position(), target.transform.position()), 5) << "of 102 units";
    const float firstTurn = heli.transform.eulerAngles().y;
    EXPECT_GT(firstTurn, 1);
    EXPECT_LT(firstTurn, 45);
    // The target moves on but keeps its heading, so the chaser has to catch up in place and also
    // finish the turn to 90 degrees it has only begun.
    target.transform.setPosition({40, 20, 150});
    run(2);
    EXPECT_NEAR(glm::distance(heli.transform.position(), target.transform.position()), 0, 0.01f);
    EXPECT_NEAR(heli.transform.eulerAngles().y, 90, 0.5f);
}

// Adds crates and a blast to the fixture. A crate's speed after the blast is the measure of the
// impulse it received.
class Explosion : public Hazards {
protected:
    engine::Rigidbody& crate(const Vec3& at, int colliders) {
        GameObject& object = world.create("Crate");
        object.transform.setPosition(at);
        auto& body = object.addComponent<engine::Rigidbody>();
        // Without gravity a crate at rest stays at rest, so any velocity read later comes from the
        // blast.
        body.useGravity = false;
        for (int i = 0; i < colliders; ++i) {
            // The colliders sit on children of the one body, so a search by collider comes upon
            // the same body once for each part.
            auto& box = object.addChild("Part" + std::to_string(i)).addComponent<engine::BoxCollider>();
            box.size = {0.5f, 0.5f, 0.5f};
        }
        return body;
    }
    // Force and multiplier are set before the world steps, so they are in place when the blast
    // goes off during the run.
    void explode(const Vec3& at, float multiplier, float force) {
        GameObject& blast = world.create("Blast");
        blast.transform.setPosition(at);
        auto& apply = blast.addComponent<game::ApplyForce>();
        apply.multiplier = multiplier;
        apply.explosionForce = force;
        run(0.05f);
    }
};

TEST_F(Explosion, MultiplierZeroMovesNothingEvenAtItsCentre) {
    engine::Rigidbody& box = crate({300, 0, 0}, 1);
    run(0.05f);
    // A force of 1000 only 0.2 units from the crate's centre would show at once, so a multiplier
    // of zero has to cancel it entirely.
    explode({300, 0, 0.2f}, 0, 1000);
    EXPECT_EQ(box.velocity(), Vec3(0, 0, 0));
}

TEST_F(Explosion, ABodyFoundThroughSeveralCollidersGetsOneImpulse) {
    engine::Rigidbody& one = crate({300, 0, 4}, 1);
    engine::Rigidbody& three = crate({300, 0, -4}, 3);
    run(0.05f);
    explode({300, 0, 0}, 1, 50);
    // Equal bodies at equal distances on either side: equal speeds, opposite ways.
    EXPECT_GT(one.velocity().z, 0.1f);
    // One impulse for each collider would send the second crate off at about three times the speed
    // of the first, far outside the tolerance.
    EXPECT_NEAR(three.velocity().z, -one.velocity().z, 1e-3f);
}

TEST_F(Hazards, ATracksideEffectBurstsForTheTrainOnceAndSwitchesItsVolumeOff) {
    GameObject& effect = hidden("Sparks");
    auto& sparks = effect.addComponent<engine::ParticleSystem>();
    GameObject& spot = world.create("SparkVolume");
    auto& script = spot.addComponent<game::particleScript>();
    script.particle = &sparks;
    GameObject& bird = world.create("Bird");
    script.onTriggerEnter(bird.addComponent<engine::BoxCollider>());
    EXPECT_FALSE(effect.activeSelf());
    script.onTriggerEnter(locomotive->gameObject().addComponent<engine::BoxCollider>());
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(sparks.isPlaying());
    // The whole object goes off here, whereas the herd's volume loses only its collider.
    EXPECT_FALSE(spot.activeSelf());
}

TEST_F(Hazards, TheLuggageTrainLoadsPoliceLuggageInPoliceLevelsAndArmyLuggageOtherwise) {
    for (const bool police : {true, false}) {
        SCOPED_TRACE(police ? "police" : "army");
        GameObject& holder = hidden("Cargo");
        auto& cargo = holder.addComponent<game::LuggageHandler>();
        GameObject& crates = hidden("PoliceCrates");
        GameObject& boxes = hidden("ArmyBoxes");
        cargo.PoliceLuggage = {&crates};
        cargo.ArmyLuggage = {&boxes};
        level->PoliceHeli = police;
        // The choice is made when the holder becomes active, so both lists and PoliceHeli must be
        // set before this. Each round builds new objects, and nothing carries over from the round
        // before.
        holder.setActive(true);
        EXPECT_EQ(crates.activeSelf(), police);
        EXPECT_EQ(boxes.activeSelf(), !police);
    }
}

}  // namespace
}  // namespace tracksidetest
