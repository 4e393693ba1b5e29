/*
 * Takes the first pose in awake and rests there until CamButton sets rotate; from then on
 * lateUpdate eases position and rotation toward the pose of the train on show. Nothing clears
 * rotate again, so later changes of train are followed without another press.
 */
#include "game/cameras/Cammovement.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/cameras/ShownTrainEntry.h"
#include "game/shell/ShownTrain.h"

namespace game {

void Cammovement::awake() {
    // With no first pose the camera keeps the place the scene gave it.
    if (camTarget.empty() || !camTarget[0]) return;
    const engine::Transform& first = camTarget[0]->transform;
    transform().setPosition(first.position());
    transform().setEulerAngles(first.eulerAngles());
}

engine::GameObject* Cammovement::shownPose() {
    return shownTrainEntry(*this, camTarget, "camTarget", "poses", "the camera stays where it is",
                           reportedMissingPose_.get());
}

void Cammovement::lateUpdate() {
    if (!rotate.get()) return;
    // Looked up every frame, so a change of train in mid-glide bends the way toward the new pose
    // from wherever the camera is.
    engine::GameObject* pose = shownPose();
    if (!pose) return;
    // With SmoothSpeed at 2, a 0.02 s frame covers 4 % of what remains, so the glide slows as it
    // nears the pose. The upper limit keeps a long frame from carrying the camera past it.
    const float step = std::clamp(time().deltaTime * SmoothSpeed, 0.0f, 1.0f);
    engine::Transform& self = transform();
    self.setPosition(glm::mix(self.position(), pose->transform.position(), step));
    self.setRotation(glm::slerp(self.rotation(), pose->transform.rotation(), step));
}

void Cammovement::CamButton() {
    if (ShownTrain::number == 0 && !camTarget.empty() && camTarget[0])
        transform().lookAt(camTarget[0]->transform.position());
    rotate = true;
}

TRACKSIDE_COMPONENT(Cammovement) {
    t.field("camTarget", &Cammovement::camTarget);
    t.field("SmoothSpeed", &Cammovement::SmoothSpeed);
    t.field("Offset", &Cammovement::Offset);
    t.field("direction", &Cammovement::direction);
    t.field("mainCamera", &Cammovement::mainCamera);
    t.field("tar", &Cammovement::tar);
    t.field("targetNo", &Cammovement::targetNo);
    t.op("CamButton", &Cammovement::CamButton);
    t.op("cameraAngleChange", &Cammovement::cameraAngleChange);
    t.rule([](const Cammovement& c, engine::RuleReport& r) {
        if (c.camTarget.size() != std::size_t(ShownTrain::TrainCount))
            r.fail("camTarget", "must hold one pose per train of the shop (" +
                                    std::to_string(ShownTrain::TrainCount) + ")");
        for (std::size_t i = 0; i < c.camTarget.size(); ++i)
            if (!c.camTarget[i]) r.fail("camTarget[" + std::to_string(i) + "]", "must name a pose object");
        // A negative speed would be clamped to a step of 0, and the camera would never leave its
        // place.
        if (c.SmoothSpeed < 0) r.fail("SmoothSpeed", "must not be below 0");
    });
}

}  // namespace game
