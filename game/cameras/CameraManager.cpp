/*
 * Switches between scripted flights and gameplay cameras by activating and deactivating their
 * objects. A flight method hides the controls and the gameplay cameras, then turns on its flight
 * and ActionCam. When the flight ends, the listener added in start passes the news through
 * CameraActionFinished to the level, and PassengerCamOn or StartGameCamera clears the flights away
 * again. The chosen camera's index is kept by FilmedLevel, not here, so SetCamera asks for it each
 * time.
 */
#include "game/cameras/CameraManager.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/path/CameraPathAnimator.h"
#include "game/cameras/FilmedLevel.h"

namespace game {

namespace {

using engine::CameraPathAnimator;
using engine::GameObject;
using engine::Ref;

// The five driving cameras CurCamera cycles through, then the passenger camera.
constexpr std::size_t rigSize = 6;

void setActive(const Ref<CameraPathAnimator>& flight, bool active) {
    if (flight) flight->gameObject().setActive(active);
}

// The rewind lets the same flight serve again at later stops, from its beginning each time.
void replay(const Ref<CameraPathAnimator>& flight) {
    if (!flight) return;
    flight->rewind();
    flight->play();
}

}  // namespace

void CameraManager::awake() {
    instance = this;
}

void CameraManager::listenToFlights() {
    // The listeners keep a reference they test before use, not a bare this, because a flight may
    // end after the rig has gone.
    const Ref<CameraManager> self = this;
    std::vector<CameraPathAnimator*> heard;
    for (const auto* flight : {&GameStartAnim, &PickupAnim, &DropAnim}) {
        // One flight may serve as two shots; its end is still one hand-back.
        CameraPathAnimator* animator = flight->get();
        // With one animator set as both PickupAnim and DropAnim, the second pass finds it in heard
        // and skips it, so CameraActionFinished runs once per ending.
        if (!animator || std::find(heard.begin(), heard.end(), animator) != heard.end()) continue;
        heard.push_back(animator);
        animator->addPathEndListener([self] {
            if (self) self->CameraActionFinished();
        });
    }
}

void CameraManager::start() {
    // Comes before the opening flight is switched on, so that its end is heard.
    listenToFlights();
    FilmedLevel* level = FilmedLevel::instance;
    if ((level && level->showsFullControls()) || ShowControls) {
        if (level) level->ShowFullUI();
    } else {
        FirstPickupAnim();
    }
}

void CameraManager::hideControls() {
    if (FilmedLevel::instance) FilmedLevel::instance->hideControls();
}

// Touches only the flights and ActionCam; the gameplay cameras are the business of HideAllCameras
// and SetCamera.
void CameraManager::hideFlights() {
    setActive(GameStartAnim, false);
    setActive(PickupAnim, false);
    setActive(DropAnim, false);
    setActive(ActionCam, false);
}

void CameraManager::FirstPickupAnim() {
    hideControls();
    HideAllCameras();
    setActive(GameStartAnim, true);
    setActive(ActionCam, true);
}

void CameraManager::NextPickupAnim() {
    hideControls();
    HideAllCameras();
    replay(PickupAnim);
    setActive(PickupAnim, true);
    setActive(ActionCam, true);
}

void CameraManager::ShowDropAnim() {
    hideControls();
    HideAllCameras();
    setActive(DropAnim, true);
    replay(DropAnim);
    setActive(ActionCam, true);
}

void CameraManager::PassengerCamOn() {
    hideFlights();
    // The passenger camera is found by its place at the end of the list. The driving cameras are
    // left as they are, since each flight method has already hidden them.
    if (!Cameras.empty()) setActive(Cameras.back(), true);
}

void CameraManager::StartGameCamera() {
    hideFlights();
    if (!Cameras.empty()) setActive(Cameras.back(), false);
    // The index must be reset before SetCamera, which reads it back from the level; the other way
    // round, the previously chosen camera would come on.
    if (FilmedLevel::instance) FilmedLevel::instance->setCurrentCamera(0);
    SetCamera();
}

int CameraManager::selectedCamera() {
    const int current = FilmedLevel::instance ? FilmedLevel::instance->currentCamera() : 0;
    // With six cameras, 0 to 5 pass and 6 or -1 is logged and becomes 0. An empty list is let
    // through without an error, as SetCamera then has nothing to switch.
    if (Cameras.empty() || (current >= 0 && current < int(Cameras.size()))) return current;
    log().error(describe() + ": no camera " + std::to_string(current) + " among " +
                std::to_string(Cameras.size()) + " cameras; showing camera 0");
    return 0;
}

void CameraManager::SetCamera() {
    const int current = selectedCamera();
    // One pass turns the chosen camera on and the others off, so no earlier camera stays active
    // beside it.
    for (std::size_t i = 0; i < Cameras.size(); ++i) setActive(Cameras[i], int(i) == current);
    if (FilmedLevel::instance) FilmedLevel::instance->cameraShown();
}

void CameraManager::HideAllCameras() {
    for (auto& camera : Cameras) setActive(camera, false);
}

void CameraManager::CameraActionFinished() {
    if (FilmedLevel::instance) FilmedLevel::instance->CameraActionFinished();
}

TRACKSIDE_COMPONENT(CameraManager) {
    t.field("GameStartAnim", &CameraManager::GameStartAnim);
    t.field("PickupAnim", &CameraManager::PickupAnim);
    t.field("DropAnim", &CameraManager::DropAnim);
    t.field("Cameras", &CameraManager::Cameras);
    t.field("ActionCam", &CameraManager::ActionCam);
    t.field("ShowControls", &CameraManager::ShowControls);
    t.op("FirstPickupAnim", &CameraManager::FirstPickupAnim);
    t.op("NextPickupAnim", &CameraManager::NextPickupAnim);
    t.op("ShowDropAnim", &CameraManager::ShowDropAnim);
    t.op("PassengerCamOn", &CameraManager::PassengerCamOn);
    t.op("StartGameCamera", &CameraManager::StartGameCamera);
    t.op("SetCamera", &CameraManager::SetCamera);
    t.op("HideAllCameras", &CameraManager::HideAllCameras);
    t.op("CameraActionFinished", &CameraManager::CameraActionFinished);
    t.rule([](const CameraManager& rig, engine::RuleReport& r) {
        // A longer list passes too, and its last entry is still taken as the passenger camera.
        if (rig.Cameras.size() < rigSize)
            r.fail("Cameras", "must hold the five driving cameras, then the passenger camera (at least 6)");
        for (std::size_t i = 0; i < rig.Cameras.size(); ++i)
            if (!rig.Cameras[i]) r.fail("Cameras[" + std::to_string(i) + "]", "must name a camera object");
        // The opening flight is only switched on, never started by the rig.
        if (rig.GameStartAnim && !rig.GameStartAnim->playOnAwake)
            r.fail("GameStartAnim", "must play on awake: the rig only activates the opening flight");
    });
}

}  // namespace game
