#include "engine/anim/ParticleSystem.h"

#include "engine/core/ComponentType.h"

namespace engine {

void ParticleSystem::play() {
    playhead_->restart();
    playing_ = true;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::awake() {
    if (PlayOnAwake) play();
}

void ParticleSystem::update() {
    if (playing_.get() && playhead_->advance(time().deltaTime, Duration, Looping)) playing_ = false;
}

TRACKSIDE_COMPONENT(ParticleSystem) {
    t.field("Duration", &ParticleSystem::Duration);
    t.field("Looping", &ParticleSystem::Looping);
    t.field("PlayOnAwake", &ParticleSystem::PlayOnAwake);
    t.field("EmissionRate", &ParticleSystem::EmissionRate);
    t.field("StartLifetime", &ParticleSystem::StartLifetime);
    t.field("StartSpeed", &ParticleSystem::StartSpeed);
    t.field("StartSize", &ParticleSystem::StartSize);
    t.field("StartColor", &ParticleSystem::StartColor);
    t.field("MaxParticles", &ParticleSystem::MaxParticles);
    t.op("Play", &ParticleSystem::play);
    t.op("Stop", &ParticleSystem::stop);
    t.rule([](const ParticleSystem& p, RuleReport& r) {
        if (p.Duration <= 0) r.fail("Duration", "must be above 0");
        if (p.EmissionRate < 0) r.fail("EmissionRate", "must not be below 0");
        if (p.StartLifetime < 0) r.fail("StartLifetime", "must not be below 0");
        if (p.MaxParticles < 0) r.fail("MaxParticles", "must not be below 0");
    });
}

}  // namespace engine
