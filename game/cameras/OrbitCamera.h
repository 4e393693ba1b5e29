#pragma once
// The camera that circles the player's train (and a train in the shop): the touchpad named
// "Touchpad" turns it, pinch zoom changes its distance. It sits beside its target (same parent) and
// moves only while the game runs at full speed: paused or in slow motion it stands still.
// A negative pitch puts it above its target looking down; whatever the pitch and distance, it stays
// at least a metre above the level of its parent (the rails under the train).

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace game {

class OrbitCamera : public engine::Component {
public:
    // The last orbit camera that started.
    static inline engine::InstanceSlot<OrbitCamera> instance;

    // What the camera circles and looks at; a sibling of the camera.
    engine::Ref<engine::GameObject> target;
    // From the target; pinch zoom changes it.
    float distance = 5;
    // Turn rates for the touchpad's two axes.
    float xSpeed = 105, ySpeed = 100;
    // Pitch limits in degrees: -20 looks down from above the target, positive pitches from lower.
    float yMinLimit = -20, yMaxLimit = 80;
    // Carried for scene data; nothing reads them.
    float distanceMin = 0.5f, distanceMax = 15;
    engine::Vec3 IniialValue{0, 0, 0};
    bool Scroller = false;
    // This frame's turn input.
    engine::Vec2 DiffValue{0, 0};
    // Yaw and pitch to return to on reset.
    engine::Vec2 XYResets{0, 0};
    // Counts the opening drift: 0.1 a frame up to 3.
    float DummyTimer = 0;
    // Added to the position every frame (level data or an animation writes it).
    engine::Vec3 Shake{0, 0, 0};
    // The shop's behaviour: yaw kept in -15..65, no pitch, the camera on the far side.
    bool TrainSelection = false;

    void start() override;
    void lateUpdate() override;

    // Back to the start angles; the opening drift plays again.
    void ResetCam();
    // Into -360..360 by one turn, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);
    // ClampAngle to the shop's yaw range, -15..65.
    static float newClampAngle(float angle);
    // Screen pixels to 0..1 of the screen.
    engine::Vec3 ConvertToViewport(const engine::Vec3& p) const;

    float yaw() const { return x_.get(); }
    float pitch() const { return y_.get(); }

private:
    // Sets DiffValue and says how many times over it applies this frame.
    float readTurnInput();
    // The pitch past which the camera would sink under the rails at its distance.
    float railClearancePitch() const;

    engine::Transient<float> x_, y_;
};

}  // namespace game
