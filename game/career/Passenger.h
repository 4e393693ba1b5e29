#pragma once
// One person (or a group walking as one) beside the player's train: walks in along PathGroup's
// points when the doors open, walks out along outPathGroup's at the last station, and stands at
// its place again for the next station's doors.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Passenger : public engine::Component {
public:
    // Walk times without CustomTime.
    static constexpr float boardSeconds = 6;
    static constexpr float alightSeconds = 5;

    engine::Ref<engine::GameObject> PathGroup;
    engine::Ref<engine::GameObject> outPathGroup;
    engine::Ref<engine::GameObject> Child;
    float StepInDelay = 0.6f;
    float StepoutDelay = 1;
    bool CustomTime = false;
    float Custom_InOutTime = 0;

    void awake() override;

    // Messages of the level controller.
    void StepIn();
    void StepOut();
    void Reposition();

private:
    void walk(const std::vector<engine::Ref<engine::GameObject>>& points, float seconds, float delay);
    void setAnim(int state);

    // The points are kept as objects: they ride with the train, so where they are is read when a
    // walk starts.
    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> inPath_, outPath_;
    engine::Transient<engine::Vec3> startPosition_;
    engine::Transient<engine::Vec3> startEuler_;
    engine::Transient<engine::Ref<engine::Animator>> anim_;
};

}  // namespace game
