#pragma once
// Dresses a player train for its level: the rusty material on a wash level, the clean one on any
// other.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class TrainMatSwitcher : public engine::Component {
public:
    // Material names.
    std::string TrainSimpleMat, TrainRustMat;
    std::vector<engine::Ref<engine::MeshRenderer>> TrainObject;
    // One per renderer of TrainObject: where ResetPos puts it back.
    std::vector<engine::Ref<engine::GameObject>> AllOrigTran;
    bool DontSwitch = false;

    void onEnable() override;

    // Each renderer back at its original place, then this object at the pose of `resetPos`.
    void ResetPos(const engine::GameObject& resetPos);
    // For scene events: the same, to the object of that name.
    void ResetPosTo(std::string name);
};

}  // namespace game
