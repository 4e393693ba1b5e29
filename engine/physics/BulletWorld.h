#pragma once
// The Bullet world the scene steps. Bullet walks every collision object several times a step (to
// save kinematic bodies' motion, refresh bounds and build simulation islands), but only bodies it
// simulates take part in any of it: colliders rest, and the scene moves them and their bounds
// itself. While it simulates nothing, those walks are skipped; with 10,000 trains they read a
// cache line or two of every object each step.
//
// Part of the Bullet adapter: only BulletScene.cpp includes it.

#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    // No body Bullet moves and no joint: nothing its own walks would change.
    bool simulatesNothing() const { return m_nonStaticRigidBodies.size() == 0 && m_constraints.size() == 0; }
};

}  // namespace engine
