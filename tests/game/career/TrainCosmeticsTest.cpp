// The train's looks and sounds: running gear and engine sound by the speed shown, spinning parts,
// and meshes hidden while a view inside the train is active.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/BogiesMeshHide.h"
#include "game/career/EngineMeshHide.h"
#include "game/career/SteamEngineWheel.h"
#include "game/career/WheelRotation.h"
#include "support/RailScene.h"

namespace railtest {
namespace {

// A locomotive with running gear, an engine sound and an idle sound that follow the level's
// TrainSpeed. Neither source plays on waking, so isPlaying() reflects what the wheel component
// did.
class SteamEngine : public RailScene {
protected:
    game::SteamEngineWheel* wheel = nullptr;
    engine::Animator* gear = nullptr;
    engine::AudioSource* engineSound = nullptr;
    engine::AudioSource* idle = nullptr;

    void SetUp() override {
        RailScene::SetUp();
        engine::Audio& audio = engine::Audio::install(world, engine::AudioBackend::Silent);
        // The clip is registered under the name the idle source asks for.
        audio.clips().add(engine::AudioClip{"idle", 1000, std::vector<std::int16_t>(100000, 1000)});
        startLevel(&world.create("Train"));
        GameObject& loco = world.create("Locomotive");
        gear = &loco.addComponent<engine::Animator>();
        engineSound = &loco.addComponent<engine::AudioSource>();
        engineSound->playOnAwake = false;
        idle = &loco.addChild("Idle").addComponent<engine::AudioSource>();
        idle->playOnAwake = false;
        idle->clip = "idle";
        wheel = &loco.addComponent<game::SteamEngineWheel>();
        wheel->DivideValue = 20;
        wheel->WheelAnim = gear;
        wheel->EngineSound = engineSound;
        wheel->IdleSound = idle;
    }
    // Writes the speed straight into the level and runs one frame, so that the wheel component
    // reads it.
    void showSpeed(int speed) {
        level->TrainSpeed = speed;
        testsupport::stepFrames(world, 1);
    }
};

// Gear speed is the train speed over DivideValue and pitch is the speed over 90: 31 gives 31 / 20
// = 1.55 and a pitch of 0.344. The idle sound plays at 0.344 and is off at 0.356, so the boundary
// lies between. The order of the cases matters: 32 has to stop a playing sound and 10 has to start
// it again.
TEST_F(SteamEngine, GearAndPitchFollowTheSpeedAndTheIdleSoundPlaysBelowItsPitch) {
    struct Case {
        int speed;
        float animation, pitch;
        bool idling;
    };
    const Case cases[] = {
        {0, 0, 0, true},  // standing: the gear stops, the engine idles
        {31, 1.55f, 31 / 90.0f, true},
        {32, 1.6f, 32 / 90.0f, false},  // pitch 0.356
        {90, 4.5f, 1, false},
        {10, 0.5f, 10 / 90.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        showSpeed(c.speed);
        EXPECT_FLOAT_EQ(gear->speed, c.animation);
        EXPECT_FLOAT_EQ(engineSound->pitch, c.pitch);
        EXPECT_EQ(idle->isPlaying(), c.idling);
    }
}

// The speed the running gear reads keeps its sign: rolling back, the gear turns backwards.
TEST_F(SteamEngine, RunningGearTurnsBackwardsWhileTheTrainRollsBack) {
    game::Track& line = straight("Line", Vec3(0), 200);
    GameObject& rolling = world.create("Rolling");
    rolling.setActive(false);
    game::TrackCart& cart = *addCarts(rolling, line, Vec3(0, 0, 100), 1, 5)[0];
    // Without drag the cart does not lose the speed set below in the frames that follow.
    cart.drag = 0;
    rolling.addComponent<game::TrainController>();
    rolling.setActive(true);
    testsupport::stepFrames(world, 2);
    cart.Speed = -2;
    // Here the level works out TrainSpeed from the cart, -2 showing as -33, and the gear gets -33
    // / 20 = -1.65.
    testsupport::stepFrames(world, 2);
    EXPECT_EQ(level->TrainSpeed, -33);
    EXPECT_FLOAT_EQ(gear->speed, -33 / 20.0f);
}

TEST_F(SteamEngine, IdleSoundIsNotRestartedWhileItPlays) {
    showSpeed(0);
    testsupport::stepFrames(world, 30);
    // Restarted each frame it would never get past a frame's worth.
    EXPECT_GT(idle->playbackTime(), 29 / 60.0);
}

// The gear speed is divided by this value. The type's own check reports a zero by field name,
// without a frame being run.
TEST_F(SteamEngine, DivideValueMustBeAboveZero) {
    wheel->DivideValue = 0;
    engine::RuleReport report;
    wheel->type().check(*wheel, report);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].field, "DivideValue");
}

// Two turns are 720 degrees a second, so 0.1 s gives 72. The turn is multiplied on the right of
// the starting rotation, which makes it a turn about the wheel's own axis.
TEST(WheelRotation, SpinsTwoTurnsASecondAboutItsOwnZ) {
    engine::World world;
    GameObject& wheel = world.create("Wheel");
    wheel.transform.setEulerAngles({0, 90, 0});
    wheel.addComponent<game::WheelRotation>();
    testsupport::stepFrames(world, 6);  // 0.1 s: 72 degrees
    const engine::Quat expected = engine::quatFromEuler({0, 90, 0}) * engine::quatFromEuler({0, 0, 72});
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal.
    EXPECT_NEAR(std::abs(glm::dot(wheel.transform.rotation(), expected)), 1, 1e-4f);
}

TEST(MeshHide, RenderersAreOffWhileTheViewIsActiveAndBackOnAfter) {
    engine::World world;
    std::vector<engine::MeshRenderer*> meshes;
    for (const char* name : {"Bogie1", "Bogie2", "Engine"})
        meshes.push_back(&world.create(name).addComponent<engine::MeshRenderer>());
    GameObject& view = world.create("CabView");
    view.setActive(false);
    auto& bogies = view.addComponent<game::BogiesMeshHide>();
    // The null entry in the middle must be skipped and the mesh after it still hidden.
    bogies.AllMeshes = {meshes[0], nullptr, meshes[1]};
    view.addComponent<game::EngineMeshHide>().EngineMesh = meshes[2];
    GameObject& bare = world.create("BareView");
    bare.setActive(false);
    bare.addComponent<game::EngineMeshHide>();  // no mesh set: nothing to hide

    view.setActive(true);
    bare.setActive(true);
    // Checked straight after the activation, with no frame between: the components act as the view
    // goes on and off.
    for (auto* mesh : meshes) EXPECT_FALSE(mesh->enabled());
    view.setActive(false);
    bare.setActive(false);
    for (auto* mesh : meshes) EXPECT_TRUE(mesh->enabled());
}

}  // namespace
}  // namespace railtest
