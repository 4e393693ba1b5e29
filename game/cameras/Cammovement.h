#pragma once
// The train-selection screen's camera: starts at the first train's pose and, once the camera
// button was pressed, glides every frame toward the pose of the train on show.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace game {

class Cammovement : public engine::Component {
public:
    // One pose per train of the shop, indexed by ShownTrain::number.
    std::vector<engine::Ref<engine::GameObject>> camTarget;
    // Share of the remaining way covered per second of frame time.
    float SmoothSpeed = 0.0002f;
    // Carried for scene data; nothing reads them.
    engine::Vec3 Offset{0, 0, 0}, direction{0, 0, 0};
    engine::Ref<engine::GameObject> mainCamera, tar;
    int targetNo = 0;

    void awake() override;
    void lateUpdate() override;

    void CamButton();
    // Wired to a button; the camera angle no longer changes there.
    void cameraAngleChange() {}

    bool gliding() const { return rotate.get(); }

private:
    // The pose of the train on show, or null (logged once) when there is none.
    engine::GameObject* shownPose();

    engine::Transient<bool> rotate;
    engine::Transient<bool> reportedMissingPose_;
};

}  // namespace game
