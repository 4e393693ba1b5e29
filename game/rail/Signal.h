#pragma once
// A trackside signal with a red and a green light, and optionally a barrier gate that closes on red.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Signal : public engine::Component {
public:
    engine::Ref<engine::GameObject> RedLight;
    engine::Ref<engine::GameObject> GreenLight;
    engine::Ref<engine::Animator> SignalGate;
    // True while the signal shows red.
    bool SignalOn = false;

    void RedSignal();
    void GreeenSignal();

private:
    void show(bool red);
};

}  // namespace game
