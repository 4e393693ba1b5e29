#pragma once
// Track works in a driving level: the train arriving holds at the works' red signal, a cut scene
// shows the works (the train, stopped, waits through it), a progress bar fills, then the finished
// track appears and the signal clears. 6 s of waiting, 8 s of cut scene and 5 s of bar.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class prepareRoad : public engine::Component {
public:
    // Found by name when the works start: "PreparationPannel" (the bar is the image of its first
    // child), "GameCameras" and "Panel" (the driving controls).
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::GameObject> preparationRoadPAnnel;
    engine::Ref<engine::GameObject> cameraAnimation;
    engine::Ref<engine::GameObject> signalRoadPreparation;
    engine::Ref<engine::GameObject> Train_track;
    engine::Ref<engine::GameObject> Train_track_Fake;
    engine::Ref<engine::GameObject> evator;
    engine::Ref<engine::GameObject> labour;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    void camAnim();
    void preparationRoad();

private:
    void worksDone();

    engine::Transient<engine::Ref<engine::GameObject>> cam_;
    engine::Transient<engine::Ref<engine::GameObject>> gameplayPannel_;
    engine::Transient<bool> fill_;
    engine::Transient<float> barTime_;
};

}  // namespace game
