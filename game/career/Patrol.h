#pragma once
// A figure pacing to and fro between Pos1 and Pos2 at Speed, in the animation state curAnim;
// with curAnim 0 or below it stands still.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Patrol : public engine::Component {
public:
    // Closer than this to its goal, it turns for the other end.
    static constexpr float turnDistance = 3;

    engine::Ref<engine::GameObject> Pos1, Pos2;
    // Units per second.
    float Speed = 1;
    int curAnim = 0;
    engine::Vec3 Target{0, 0, 0};

    void start() override;
    void update() override;
};

}  // namespace game
