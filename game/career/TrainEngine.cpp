/*
 * Turns the physics callbacks of the locomotive into changes of the level's state: XP, speed
 * limit, brake, crash, overlays and cameras. On entry a volume is offered to one group of kinds
 * after another until one claims it, recognised by its name, its tag or a component it carries.
 * Things that depend on what the player does inside a volume, such as choosing a branch or
 * sounding the horn, are settled while staying or on leaving. Switching a volume off is how it is
 * marked as used, so the trigger callbacks first check that it is still active.
 */
#include "game/career/TrainEngine.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "game/cameras/TrainCameras.h"
#include "game/career/CharEnabler.h"
#include "game/career/GameManager.h"
#include "game/career/SignalXPTrigger.h"
#include "game/career/SpeedZone.h"
#include "game/career/TrainController.h"
#include "game/career/TurnTrigger.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"

namespace game {

namespace {

using engine::GameObject;
using Overlay = engine::Ref<GameObject> GameManager::*;

constexpr float viewSeconds = 8;
constexpr float brakeSeconds = 8;
// Index into the AllCameras list of camera_Train_Parent, like the camera numbers in viewVolumes.
constexpr int orbitCamera = 0;
// This and the next constant are both level 2 but work in opposite ways: the left-turn help
// appears only on that level, the signal note on all levels but that one.
constexpr int levelWithLeftTurnHelp = 2;
constexpr int levelWithoutSignalNote = 2;
constexpr const char* hornZoneMain = "HornZoneMain";

// A help volume pauses the game and shows its overlay (hiding the one before it in the camera
// tutorial); the overlay resumes the game on a tap.
struct HelpVolume {
    const char* name;
    Overlay show;
    // Null when there is no earlier overlay to take down.
    Overlay hide;
    // Asked when the train enters; a refusal leaves the game running and the overlay hidden.
    bool (*allowed)(const GameManager&);
};

// Fills the allowed column for volumes without a condition, so helpVolume can call it without a
// null test.
bool always(const GameManager&) {
    return true;
}

// The overlays are pointers to members of GameManager, so the table can be constant and is applied
// to the current level only when a volume is hit.
const HelpVolume helpVolumes[] = {
    {"CamerRotateHelp", &GameManager::CamRotateHelp, nullptr, always},
    {"SpeedLow", &GameManager::SpeedLow, nullptr, [](const GameManager& g) { return g.SpeedIndi; }},
    {"PinchHelp", &GameManager::PinchHelp, &GameManager::CamRotateHelp, always},
    {"CamHelp", &GameManager::CamHelp, &GameManager::PinchHelp, always},
    {"LeftTurnHelp", &GameManager::LeftTurnHelp, nullptr,
     [](const GameManager& g) { return !g.LeftIndi && g.SelLevel == levelWithLeftTurnHelp; }},
    {"HornZoneHelp", &GameManager::HornZoneHelp, nullptr, always},
    {"SignalHelp", &GameManager::SignalHelp, nullptr, always},
    {"BrakeHelpEnd", &GameManager::BrakeHelpEnd, nullptr, always},
};

// View volumes: the train camera they switch to for 8 s.
struct ViewVolume {
    const char* tag;
    int camera;
};

const ViewVolume viewVolumes[] = {{"LeftSideView", 3}, {"RoadView", 1}, {"TopView", 2}};

}  // namespace

// ---- Entering a volume ----

void TrainEngine::onTriggerEnter(engine::Collider& other) {
    GameManager* level = GameManager::instance;
    GameObject& volume = other.gameObject();
    // A volume switched off earlier in this step has already done its work.
    if (!level || !volume.activeInHierarchy()) return;
    // Tested on its own: a left indicator volume may be any of the kinds below as well.
    if (volume.name == "LeftTurnIndicator" && !level->LeftIndi) level->ShowLeftTurnIndicator();
    // While crashed, a station is not counted here and falls through to the checks below;
    // onTriggerStay picks it up once Crashed is cleared.
    if (volume.tag == "ParkingTrigger" && !level->Crashed) {
        countStation(volume, *level);
        if (ReachStationSound) ReachStationSound->play();
        return;
    }
    // The chain stops at the first group that claims the volume, so one that fits two groups is
    // served by the earlier one only. The order of the calls is therefore part of the behaviour.
    if (indicatorVolume(volume, *level) || helpVolume(volume, *level) || scoringVolume(volume, *level) ||
        viewVolume(volume) || resetVolume(volume, *level) || carriedVolume(volume, *level))
        return;
    drivingVolume(volume, *level);
}

bool TrainEngine::indicatorVolume(const GameObject& volume, GameManager& level) {
    if (volume.name == "RightTurnIndicator") {
        // The volume is claimed even when the indicator is already showing, so no later group
        // looks at it.
        if (!level.RightInd) level.ShowRightTurnIndicator();
        return true;
    }
    if (volume.name == "HideIndicators") {
        level.HideIndicators();
        return true;
    }
    return false;
}

bool TrainEngine::helpVolume(const GameObject& volume, GameManager& level) {
    for (const HelpVolume& help : helpVolumes) {
        if (volume.name != help.name) continue;
        // Still reported as handled: the name matched, and only the level's condition kept the
        // help away.
        if (!help.allowed(level)) return true;
        if (help.hide) setActive(level.*help.hide, false);
        // The world's time stops here, so whatever takes the overlay down must set the time scale
        // back, or the game stays paused.
        world().time().setTimeScale(0);
        setActive(level.*help.show, true);
        return true;
    }
    return false;
}

bool TrainEngine::scoringVolume(GameObject& volume, GameManager& level) {
    if (volume.tag == "XPTrigger") {
        // Driving exactly at the limit already counts as too fast: with a limit of 40, a speed of
        // 39 earns 10 XP and a speed of 40 costs 5.
        level.AddXP(level.TrainSpeed < level.CurSpeedLimit ? 10 : -5);
        return true;
    }
    auto* signalVolume = volume.getComponent<SignalXPTrigger>();
    if (!signalVolume) return false;
    // SignalOn means the train had to stop. A volume with no signal attached takes the other
    // branch and earns the reward.
    if (signalVolume->MySignal && signalVolume->MySignal->SignalOn) {
        level.ShowtextPop("Signal Jumped: -50XP", false);
        level.AddXP(-50);
    } else {
        level.AddXP(100);
        level.ShowtextPop("Signal XP : +100XP", true);
    }
    // Switched off after scoring, so one signal cannot pay or cost twice.
    volume.setActive(false);
    return true;
}

bool TrainEngine::viewVolume(const GameObject& volume) {
    for (const ViewVolume& view : viewVolumes) {
        if (volume.tag != view.tag) continue;
        showTrainCamera(view.camera);
        // The side view is temporary: orbit brings the default camera back after the delay,
        // whether or not the train has left the volume.
        invoke(viewSeconds, [this] { orbit(); });
        return true;
    }
    return false;
}

bool TrainEngine::resetVolume(const GameObject& volume, GameManager& level) {
    // A repair volume is only logged, but it is claimed so that the later groups do not see it.
    if (volume.tag == "Repair") {
        log().info("Position Reset");
        return true;
    }
    if (volume.tag == "MissionFailed") {
        log().info("MissionFailed Reset");
        // Passing true makes this count as a barricade hit, just as a collision with a "Barricade"
        // object does.
        crash(level, true);
        return true;
    }
    return false;
}

bool TrainEngine::carriedVolume(GameObject& volume, GameManager& level) {
    if (auto* starter = volume.getComponent<AITrigger>()) {
        // Start volumes are the driver's; the computer trains' own kinds serve them only.
        if (starter->TriggerType != TriggerType::StartTrigger) return true;
        starter->StartAITrain();
        // Off after the first pass, so the same computer train is not started again from here.
        volume.setActive(false);
        if (level.SelLevel != levelWithoutSignalNote) level.ShowtextPop("SIGNAL APPROACING", true);
        return true;
    }
    if (auto* characters = volume.getComponent<CharEnabler>()) {
        characters->EnableCharSet();
        // The characters are handled in either case; only the message depends on the enabler flag.
        if (characters->enabler) level.ShowtextPop("STATION APPROACING", true);
        return true;
    }
    return false;
}

bool TrainEngine::drivingVolume(GameObject& volume, GameManager& level) {
    if (volume.tag == "SpeedZone") {
        auto* zone = volume.getComponent<SpeedZone>();
        if (!zone) {
            // A mistake in the scene data: the limit in force stays as it was, and the log names
            // the object to correct.
            log().error(volume.path() + ": tagged \"SpeedZone\" but carries no SpeedZone");
            return true;
        }
        level.CurSpeedLimit = zone->Limit;
        if (level.SpeedLimitText) level.SpeedLimitText->text = std::to_string(zone->Limit);
        return true;
    }
    if (volume.tag == "Brake") {
        level.Brake(true);
        // Off at once, so the volume brakes the train a single time; the release comes from the
        // timer and not from leaving the volume.
        volume.setActive(false);
        invoke(brakeSeconds, [this] { unbrake(); });
        return true;
    }
    if (volume.tag == "WashTrain") {
        // No camera has index -1, so all train cameras are off before the wash begins.
        showTrainCamera(-1);
        level.WashTrainCity();
        return true;
    }
    return false;
}

// ---- Staying in and leaving a volume ----

void TrainEngine::onTriggerStay(engine::Collider& other) {
    GameManager* level = GameManager::instance;
    GameObject& volume = other.gameObject();
    if (!level || !volume.activeInHierarchy()) return;
    // Applied again on each call while the train stays inside, so the player can still change the
    // branch after entering the volume.
    if (auto* turn = volume.getComponent<TurnTrigger>()) {
        const TrackCart* lead = level->trainController ? level->trainController->FirstCart.get() : nullptr;
        const Track* under = lead ? lead->CurrentTrack.get() : nullptr;
        // The switch may move only while the first cart is on the entry piece. Once that cart has
        // rolled onto a branch the indexes differ, and the choice stays fixed under the rest of
        // the train.
        if (under && turn->EntryTrack && under->TrackIndex == turn->EntryTrack->TrackIndex) {
            if (level->LeftTurn)
                turn->EnableLeft();
            else
                turn->EnableRight();
        }
    } else if (volume.name == hornZoneMain && level->HornOn) {
        // Switching the zone off also prevents the penalty, since onTriggerExit ignores inactive
        // volumes.
        volume.setActive(false);
        level->AddXP(100);
        level->ShowtextPop("Horn Zone XP : +100XP", true);
    }
    // A station entered while crashed counts once the train has respawned inside it.
    if (volume.tag == "ParkingTrigger" && !level->Crashed) {
        level->Brake(true);
        countStation(volume, *level);
    }
}

void TrainEngine::onTriggerExit(engine::Collider& other) {
    GameManager* level = GameManager::instance;
    GameObject& volume = other.gameObject();
    if (!level || !volume.activeInHierarchy()) return;
    // Reached with the zone still active only if no horn was rewarded inside it. Leaving with the
    // horn on costs nothing.
    if (volume.name == hornZoneMain && !level->HornOn) {
        volume.setActive(false);
        level->AddXP(-50);
        level->ShowtextPop("Missed to horn : -50XP", false);
    }
}

// ---- Barricades ----

void TrainEngine::onCollisionEnter(engine::Collision& collision) {
    GameManager* level = GameManager::instance;
    if (!level || !collision.gameObject) return;
    GameObject& hit = *collision.gameObject;
    if (hit.tag == "Barricade") {
        crash(*level, true);
    } else if (hit.tag == "SpotBarricade") {
        // A spot barricade crashes the train only once.
        hit.tag = "Untagged";
        // Crashes without raising BarricadeHit, which is what sets a spot barricade apart from a
        // full one.
        crash(*level, false);
    }
}

void TrainEngine::crash(GameManager& level, bool barricade) {
    level.Crashed = true;
    // Only ever raised here; a spot crash leaves an earlier value untouched.
    if (barricade) level.BarricadeHit = true;
    level.ShowLifePanel(true);
}

// ---- Shared steps ----

void TrainEngine::countStation(GameObject& marker, GameManager& level) {
    // The speed is zeroed before StationReached runs, so the level sees a standing train there.
    level.TrainSpeed = 0;
    level.StationReached();
    // The marker is its parent's first child, so this switches it off and the station counts once.
    if (GameObject* station = marker.parent())
        if (GameObject* first = station->child(0)) first->setActive(false);
}

// Indexes follow the order of AllCameras, and empty entries are skipped without shifting the
// others.
void TrainEngine::showTrainCamera(int index) {
    if (!camera_Train_Parent) return;
    const auto& cameras = camera_Train_Parent->AllCameras;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]) cameras[i]->setActive(static_cast<int>(i) == index);
}

void TrainEngine::orbit() {
    showTrainCamera(orbitCamera);
    log().info("orbital");
}

void TrainEngine::unbrake() {
    // Runs from a timer, so the level is looked up again: it may have gone during the wait.
    if (GameManager::instance) GameManager::instance->Brake(false);
}

TRACKSIDE_COMPONENT(TrainEngine) {
    t.field("camera_Train_Parent", &TrainEngine::camera_Train_Parent);
    t.field("ReachStationSound", &TrainEngine::ReachStationSound);
    t.op("orbit", &TrainEngine::orbit);
    t.op("unbrake", &TrainEngine::unbrake);
}

}  // namespace game
