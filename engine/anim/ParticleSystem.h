#pragma once
// A particle effect as data: what the renderer needs to draw it and whether it is playing. It plays
// for `duration` seconds of scaled time (over and over when `looping`) and is then done; stop() ends it
// at once. The renderer shows the effect while it plays.

#include "engine/anim/Playhead.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    // Particles per second, their lifetime in seconds, start speed and size in world units, colour.
    float emissionRate = 10;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor = Color::white();
    int maxParticles = 100;

    // From the start, also while already playing.
    void play();
    void stop();
    bool isPlaying() const { return playing_.get(); }
    // Seconds since play (wrapped when looping).
    float elapsed() const { return float(playhead_->time()); }

    void awake() override;
    void update() override;

private:
    Transient<Playhead> playhead_;
    Transient<bool> playing_;
};

}  // namespace engine
