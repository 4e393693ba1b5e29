/*
 * Moves a figure in a straight line toward Target each frame and swaps Target for the other end
 * once it is near. start() makes Pos2 the first goal and sets the animation state.
 */
#include "game/career/Patrol.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/FigureAnim.h"

namespace game {

using engine::Vec3;

void Patrol::start() {
    if (Pos2) Target = Pos2->transform.position();
    if (curAnim > 0)
        if (auto* anim = gameObject().getComponent<engine::Animator>()) figureanim::transit(*anim, curAnim);
}

void Patrol::update() {
    if (curAnim <= 0 || !Pos1 || !Pos2) return;
    const Vec3 here = transform().position();
    const Vec3 way = Target - here;
    const float distance = glm::length(way);
    const float step = Speed * time().deltaTime;
    // The last step lands exactly on the goal, which also keeps a distance of 0 out of the
    // division. At Speed 1, a frame of 0.02 s and 5 units to go, it covers 0.004 of the way.
    transform().setPosition(distance <= step ? Target : here + way * (step / distance));
    // Looks at the goal at the figure's own height so that it stays upright. Straight above or
    // below the goal there is no heading to take.
    if (glm::length(Vec3(way.x, 0, way.z)) > 1e-4f) transform().lookAt(Vec3(Target.x, here.y, Target.z));
    if (glm::length(Target - transform().position()) < turnDistance) {
        const Vec3 first = Pos1->transform.position();
        // Target is a copy of an end's position, so exact equality tells which end it was as long
        // as Pos1 stays put.
        Target = Target == first ? Pos2->transform.position() : first;
    }
}

TRACKSIDE_COMPONENT(Patrol) {
    t.field("Pos1", &Patrol::Pos1);
    t.field("Pos2", &Patrol::Pos2);
    t.field("Speed", &Patrol::Speed);
    t.field("curAnim", &Patrol::curAnim);
    t.rule([](const Patrol& p, engine::RuleReport& r) {
        if (!p.Pos1) r.fail("Pos1", "must name one end of the beat");
        if (!p.Pos2) r.fail("Pos2", "must name the other end of the beat");
        if (p.Speed < 0) r.fail("Speed", "must not be below 0");
    });
}

}  // namespace game
