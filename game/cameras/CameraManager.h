#pragma once
// The driving level's camera rig: the gameplay cameras the player cycles through, the passenger
// camera and the three scripted flights (opening, pickup, drop-off). The level controller drives
// it; the rig hands control back to it (FilmedLevel) when a flight ends.
//
// The rig listens to the end of each of its flights itself: scene data need not (and must not)
// wire the flights' OnPathEnd to CameraActionFinished as well, or the level would hear it twice.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class CameraPathAnimator;
}  // namespace engine

namespace game {

class CameraManager : public engine::Component {
public:
    static inline engine::InstanceSlot<CameraManager> instance;

    engine::Ref<engine::CameraPathAnimator> GameStartAnim, PickupAnim, DropAnim;
    // The five driving cameras, indexed by the level's CurCamera (0..4), then the passenger camera last.
    std::vector<engine::Ref<engine::GameObject>> Cameras;
    // The camera that films the flights.
    engine::Ref<engine::GameObject> ActionCam;
    // Skip the opening flight.
    bool ShowControls = false;

    void awake() override;
    void start() override;
    // Cleared when the object goes, also when a world ends without running its hooks.

    void FirstPickupAnim();
    void NextPickupAnim();
    void ShowDropAnim();
    void PassengerCamOn();
    void StartGameCamera();
    void SetCamera();
    void HideAllCameras();
    void CameraActionFinished();

private:
    // Each flight's end calls CameraActionFinished.
    void listenToFlights();
    void hideControls();
    void hideFlights();
    // The driving camera to show: the level's CurCamera, or 0 (logged) when no camera has that index.
    int selectedCamera();
};

}  // namespace game
