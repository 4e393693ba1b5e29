#include "engine/physics/BulletWorld.h"

namespace engine {

// A resting collider's bounds are where the scene's sync put them, from the same pose and shape.
void BulletWorld::updateAabbs() {
    if (!simulatesNothing()) btDiscreteDynamicsWorld::updateAabbs();
}

// Only a kinematic rigid body has motion to save, and every rigid body that is not static is
// among the simulated ones.
void BulletWorld::saveKinematicState(btScalar timeStep) {
    if (!simulatesNothing()) btDiscreteDynamicsWorld::saveKinematicState(timeStep);
}

// Islands are made of simulated bodies; unmoving objects belong to none.
void BulletWorld::calculateSimulationIslands() {
    if (!simulatesNothing()) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

// Two unmoving objects need no response: the solver would be handed no contact.
void BulletWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    if (!simulatesNothing()) btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

}  // namespace engine
