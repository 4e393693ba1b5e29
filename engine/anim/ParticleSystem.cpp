/*
 * Tracks whether an effect runs and how far along it is: play() rewinds the playhead and sets a
 * flag, and update() adds scaled frame time until a pass without looping reaches the duration and
 * clears the flag.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/ComponentType.h"

namespace engine {

void ParticleSystem::play() {
    playhead_->restart();
    playing_ = true;
}

void ParticleSystem::stop() {
    // The playhead keeps its time, so elapsed() holds its last value until the next play().
    playing_ = false;
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::update() {
    // With duration 1 and time 0.9, a step of 0.2 ends the effect, or wraps to about 0.1 when
    // looping.
    if (playing_.get() && playhead_->advance(time().deltaTime, duration, looping)) playing_ = false;
}

TRACKSIDE_COMPONENT(ParticleSystem) {
    t.field("Duration", &ParticleSystem::duration);
    t.field("Looping", &ParticleSystem::looping);
    t.field("PlayOnAwake", &ParticleSystem::playOnAwake);
    t.field("EmissionRate", &ParticleSystem::emissionRate);
    t.field("StartLifetime", &ParticleSystem::startLifetime);
    t.field("StartSpeed", &ParticleSystem::startSpeed);
    t.field("StartSize", &ParticleSystem::startSize);
    t.field("StartColor", &ParticleSystem::startColor);
    t.field("MaxParticles", &ParticleSystem::maxParticles);
    t.op("Play", &ParticleSystem::play);
    t.op("Stop", &ParticleSystem::stop);
    t.rule([](const ParticleSystem& p, RuleReport& r) {
        if (p.duration <= 0) r.fail("Duration", "must be above 0");
        if (p.emissionRate < 0) r.fail("EmissionRate", "must not be below 0");
        if (p.startLifetime < 0) r.fail("StartLifetime", "must not be below 0");
        if (p.maxParticles < 0) r.fail("MaxParticles", "must not be below 0");
    });
}

}  // namespace engine
