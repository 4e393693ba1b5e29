// The main menu's small pieces: mode buttons, the mode panel's animation, sound events and the
// camera's end pose.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/shell/ModeSSelection.h"
#include "game/shell/SoundPlayEvent.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/modeSelection.h"
#include "game/shell/transformingCamPos.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

// The three modes go through one store in turn, so each must replace the one before it under the
// same key.
TEST(ModeSSelection, StoresTheModeForTheLevelSelectionAndLogsIt) {
    engine::MemorySettings store;
    engine::World world;
    world.setService<engine::SettingsStore>(&store);
    auto& modes = world.create("Modes").addComponent<game::ModeSSelection>();
    for (const char* mode : {"Day", "Traffic", "Junction"}) {
        modes.ModeSelectionNumber(mode);
        EXPECT_EQ(store.getString(game::keys::Skybox), mode);
        EXPECT_TRUE(world.log().contains(std::string("SkyBox :") + mode));
    }
}

TEST(modeSelection, PlaysThePanelAnimationAtStartAndStopsItOnRequest) {
    engine::World world;
    auto& panel = world.create("ModeSelection");
    auto& animation = panel.addComponent<engine::Animation>();
    // Disabled first, so that finding it enabled after a frame shows the component switched it on.
    animation.setEnabled(false);
    auto& mode = panel.addComponent<game::modeSelection>();
    stepFrames(world, 1);
    EXPECT_TRUE(animation.enabled());
    mode.closeAnimator();
    EXPECT_FALSE(animation.enabled());
}

TEST(SoundPlayEvent, PlaysItsObjectsSoundAndIgnoresAnObjectWithout) {
    engine::World world;
    // The parentheses matter: they make 500 samples of value 1000, whereas braces would make a
    // list of just two samples.
    engine::Audio::install(world, engine::AudioBackend::Silent)
        .clips()
        .add(engine::AudioClip{"whistle", 1000, std::vector<std::int16_t>(500, 1000)});
    auto& speaker = world.create("Whistle");
    auto& source = speaker.addComponent<engine::AudioSource>();
    // Without this the source could already be sounding after the stepped frame, and the last
    // check would say nothing about PlaySound.
    source.playOnAwake = false;
    source.clip = "whistle";
    auto& event = speaker.addComponent<game::SoundPlayEvent>();
    // This object has no AudioSource, so its PlaySound must return without doing anything.
    auto& silent = world.create("Mute").addComponent<game::SoundPlayEvent>();
    stepFrames(world, 1);
    event.PlaySound();
    silent.PlaySound();
    EXPECT_TRUE(source.isPlaying());
}

TEST(transformingCamPos, StopsTheFlightAndLeavesTheCameraAtTheMenuPose) {
    engine::World world;
    auto& camera = world.create("MenuCamera");
    auto& flight = camera.addComponent<engine::Animation>();
    // Called directly with no frame stepped: the animation is stopped and the pose set within the
    // call. A flight left running could move the camera away from that pose again.
    camera.addComponent<game::transformingCamPos>().transformingPosition();
    EXPECT_FALSE(flight.enabled());
    const engine::Vec3 at = camera.transform.position();
    EXPECT_NEAR(at.x, 187.79f, 1e-3f);
    EXPECT_NEAR(at.y, 237.11f, 1e-3f);
    EXPECT_NEAR(at.z, 725.67f, 1e-3f);
    // Compares directions and not angles, since one rotation can be written in several ways:
    // 360.131 degrees is the same turn as 0.131. The expected vector is the forward axis (0, 0, 1)
    // turned by the menu's angles.
    const engine::Vec3 facing = camera.transform.forward();
    const engine::Vec3 expected =
        engine::quatFromEuler({8.183001f, 194.366f, 360.131f}) * engine::Vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, expected.x, 1e-4f);
    EXPECT_NEAR(facing.y, expected.y, 1e-4f);
    EXPECT_NEAR(facing.z, expected.z, 1e-4f);
}

}  // namespace
