/*
 * Drives a pooled vehicle through one trip. onEnable() puts it on its path, and update() casts the
 * forward ray, halts or resumes the follower and turns the wheels. The triggers end the trip: a
 * "StopPoint" returns the vehicle to the controller, while "Player" or "Finish" wrecks it. The
 * move flag and the follower's pause state are changed together, and wrecked_ overrides both until
 * the next activation.
 */
#include "game/traffic/VehControl.h"

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/traffic/TrafficManager.h"

namespace game {

namespace {
constexpr float driveSpeed = 5;
// The wait after the way clears: up to 1 s behind a barrier, up to 1.5 s behind another vehicle.
constexpr float shortestWait = 0.5f;
constexpr float barrierWait = 1.0f;
constexpr float vehicleWait = 1.5f;
}  // namespace

void VehControl::onEnable() {
    if (SP) {
        if (path) SP->setPath(*path);
        SP->setSpeed(driveSpeed);
        SP->startFollowing();
    }
    // The object is reused, so flags left from its last trip must be reset, or it would not be
    // counted again and would stay halted.
    ObjDone = false;
    move = true;
    wrecked_ = false;
}

void VehControl::update() {
    if (wrecked_.get()) return;
    if (RayPoint) {
        const engine::Transform& ray = RayPoint->transform;
        const auto hit = require<engine::Physics>().raycast(ray.position(), ray.forward(), RayLength,
                                                            std::uint32_t(detectLayers));
        if (hit) {
            // The wait is drawn only on the change from moving to halted; drawing it on each
            // blocked frame would keep replacing it. Another vehicle ahead gives 0.5 to 1.5 s,
            // anything else 0.5 to 1 s.
            if (move.get())
                halt(shortestWait, hit->gameObject().layer == vehicleLayer ? vehicleWait : barrierWait);
        } else if (!move.get() && StopTime.get() >= 0) {
            // The wait counts down only while the way is clear.
            StopTime.get() -= time().deltaTime;
            // If the way is blocked again midway, the remaining time is kept, not redrawn: 0.8 s
            // with 0.3 s already counted goes on from 0.5 s.
            if (StopTime.get() <= 0) {
                move = true;
                if (SP) SP->resume();
            }
        }
    }
    if (!move.get() || !SP) return;
    // Degrees per unit times units per second times seconds: 20 * 5 * 0.02 turns a wheel 2 degrees
    // in that frame.
    const float turn = tyreSpeed * SP->speed * time().deltaTime;
    for (auto& wheel : Wheels)
        if (wheel) wheel->transform.rotate({turn, 0, 0});
}

// Unlike the ray check, this draws a new wait even when the vehicle is already halted.
void VehControl::StopMove() {
    halt(shortestWait, vehicleWait);
}

void VehControl::halt(float minWait, float maxWait) {
    move = false;
    if (SP) SP->pause();
    StopTime = world().random().range(minWait, maxWait);
}

void VehControl::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "StopPoint")
        leaveRoad();
    else if (tag == "Player" || tag == "Finish")
        wreck();
}

void VehControl::leaveRoad() {
    if (SP) SP->stop();
    TrafficManager* level = TrafficManager::Instance;
    // Without a controller, or when it does not take the vehicle back, the vehicle switches itself
    // off so that it does not remain at the road's end.
    if (!level || !level->giveBack(gameObject())) gameObject().setActive(false);
    // The test keeps the count from going below 0. A count of 1 drops to 0 and still calls
    // SpawnCar() once.
    if (level && level->TotalCarsInScene > 0) {
        level->TotalCarsInScene -= 1;
        level->SpawnCar();
    }
}

void VehControl::wreck() {
    // Disabled first, so that this collider does not go on meeting the train and report the
    // failure again.
    if (auto* body = gameObject().getComponent<engine::Collider>()) body->setEnabled(false);
    setActive(MainObject, false);
    setActive(DestroyedObj, true);
    // A wreck stays where it was hit; stop() also keeps a clear way from setting it off again.
    if (SP) SP->stop();
    move = false;
    // Makes update() return at once, so neither the ray nor a remaining wait can resume the
    // follower.
    wrecked_ = true;
    if (TrafficManager* level = TrafficManager::Instance) level->LevelFailedFun();
    if (Accident && !Accident->isPlaying()) Accident->play();
}

void VehControl::onTriggerExit(engine::Collider& other) {
    // ObjDone limits the count to one per activation, even if the vehicle leaves a "Counter"
    // volume twice.
    if (other.gameObject().tag != "Counter" || ObjDone.get()) return;
    ObjDone = true;
    if (TrafficManager* level = TrafficManager::Instance) level->ObjectiveCount();
    log().info("Counting ");
}

TRACKSIDE_COMPONENT(VehControl) {
    t.field("SP", &VehControl::SP);
    t.field("tyreSpeed", &VehControl::tyreSpeed);
    t.field("Wheels", &VehControl::Wheels);
    t.field("detectLayers", &VehControl::detectLayers);
    t.field("RayPoint", &VehControl::RayPoint);
    t.field("RayLength", &VehControl::RayLength);
    t.field("path", &VehControl::path);
    t.field("MainObject", &VehControl::MainObject);
    t.field("DestroyedObj", &VehControl::DestroyedObj);
    t.field("Accident", &VehControl::Accident);
    t.op("StopMove", &VehControl::StopMove);
    t.rule([](const VehControl& v, engine::RuleReport& r) {
        if (!v.SP) r.fail("SP", "must name the path follower that drives the vehicle");
        // The wait counts down only inside the ray check, so without a RayPoint a vehicle halted
        // by StopMove() would never drive on.
        if (!v.RayPoint) r.fail("RayPoint", "must name where the forward ray starts");
        if (v.RayLength <= 0) r.fail("RayLength", "must be above 0");
        if (v.detectLayers == 0) r.fail("detectLayers", "must name the layers the vehicle halts for");
        if (!v.MainObject || !v.DestroyedObj)
            r.fail("MainObject", "the vehicle needs an intact body (MainObject) and a wreck (DestroyedObj)");
    });
}

}  // namespace game
