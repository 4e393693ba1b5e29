#pragma once
// A crossing barrier the player taps: each tap lowers a raised barrier or raises a lowered one,
// switches its road lights and plays its sound; every frame it swings toward the pose of its state.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Movement : public engine::Component {
public:
    // The last barrier that started.
    static inline Movement* inst = nullptr;
    static inline int count = 0;
    static inline int countUp = 0;

    // isMouseUp is the barrier's state (true = raised); isUp and isDown let it swing up and down.
    bool isUp = false;
    bool isMouseUp = false;
    bool isDown = false;
    engine::Ref<engine::GameObject> targtUp;
    engine::Ref<engine::GameObject> targtDown;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::GameObject> RedLight;
    engine::Ref<engine::GameObject> GreenLight;
    bool once = false;

    ~Movement() override;

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEvent& event) override;

    void Tap();
    void TimeSlow();

private:
    engine::Transient<engine::Ref<engine::Animator>> anim_;
};

}  // namespace game
