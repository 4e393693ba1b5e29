/*
 * Base for 3D physics tests: it owns the world, installs physics into it, and gives probes a
 * common journal to write to.
 */
#pragma once
// A world with 3D physics and helpers to build small scenes in code.

#include <string>

#include "EventProbe.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace physicstest {

class PhysicsScene {
public:
    PhysicsScene() : physics(engine::Physics::install(world)) {}

    // One fixed step per frame.
    void steps(int count) {
        // Each call advances the world by exactly one fixed interval, so a count of steps converts
        // directly to simulated time.
        for (int i = 0; i < count; ++i) world.step(engine::Time::fixedDeltaTime);
    }

    // A box gets no body here, so a test that wants one adds it or uses kinematicBox().
    engine::GameObject& box(const std::string& name, const engine::Vec3& at, bool trigger = false,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.create(name, parent);
        o.transform.setPosition(at);
        o.addComponent<engine::BoxCollider>().isTrigger = trigger;
        return o;
    }
    engine::GameObject& kinematicBox(const std::string& name, const engine::Vec3& at, bool trigger = false) {
        engine::GameObject& o = box(name, at, trigger);
        o.addComponent<engine::Rigidbody>().isKinematic = true;
        return o;
    }
    EventProbe& probe(engine::GameObject& o, const std::string& who) {
        return o.addComponent<EventProbe>(journal, who);
    }

    // The world must stay above the physics reference, because members are initialised in
    // declaration order and the reference comes from installing into the world.
    engine::World world;
    engine::Physics& physics;
    Journal journal;
};

}  // namespace physicstest
