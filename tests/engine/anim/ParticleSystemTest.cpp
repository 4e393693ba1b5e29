/*
 * Checks that a particle system starts and stops on request, and that it ends by itself only when
 * it does not loop.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

TEST(ParticleSystemTest, PlaysForItsDurationUnlessItLoops) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        World world;
        GameObject& sparks = world.create("Sparks");
        sparks.setActive(false);
        auto& particles = sparks.addComponent<ParticleSystem>();
        particles.looping = looping;
        particles.playOnAwake = false;
        sparks.setActive(true);
        EXPECT_FALSE(particles.isPlaying());
        particles.play();
        stepFrames(world, 30);
        EXPECT_TRUE(particles.isPlaying());
        // No duration is set, so the default one must run out between 30 and 90 frames, that is
        // between 0.5 s and 1.5 s.
        stepFrames(world, 60);
        EXPECT_EQ(particles.isPlaying(), looping);
        particles.stop();
        EXPECT_FALSE(particles.isPlaying());
    }
}

}  // namespace
