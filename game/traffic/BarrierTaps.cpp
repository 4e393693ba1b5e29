/*
 * Turns a press into a Tap on one barrier. onPointerDown passes the position to barrierAt, which
 * measures each usable arm with distanceTo and keeps the closest within reach; a press near none
 * does nothing. Distances are taken in screen pixels from the arms' current transforms, so they
 * follow an arm as it swings.
 */
#include "game/traffic/BarrierTaps.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvent.h"
#include "game/traffic/Movement.h"

namespace game {

namespace {
constexpr float referenceHeight = 720;
}  // namespace

void BarrierTaps::onPointerDown(engine::PointerEvent& event) {
    if (Movement* barrier = barrierAt(event.position)) barrier->Tap();
}

Movement* BarrierTaps::barrierAt(const engine::Vec2& screen) const {
    // The radius scales with the screen height: at 1440 pixels a TapRadius of 40 becomes 40 * 1440
    // / 720 = 80.
    const float reach = TapRadius * engine::Camera::screenSize(&world()).y / referenceHeight;
    Movement* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& arm : Arms) {
        if (!arm || !arm->isActiveAndEnabled()) continue;
        const float distance = distanceTo(*arm, screen);
        Movement* barrier = arm->gameObject().getComponentInParent<Movement>();
        // The comparison with best is strict, so of two arms equally far the one earlier in Arms
        // wins.
        if (barrier && distance <= reach && distance < best) {
            best = distance;
            nearest = barrier;
        }
    }
    return nearest;
}

float BarrierTaps::distanceTo(const engine::BoxCollider& arm, const engine::Vec2& screen) const {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return std::numeric_limits<float>::max();
    const engine::Transform& t = arm.transform();
    const float half = arm.size.x / 2;
    const engine::Vec3 a =
        camera->worldToScreenPoint(t.transformPoint(arm.center - engine::Vec3(half, 0, 0)));
    const engine::Vec3 b =
        camera->worldToScreenPoint(t.transformPoint(arm.center + engine::Vec3(half, 0, 0)));
    // A point at or behind the camera plane has no usable screen position, so an arm with either
    // end there is put out of reach.
    if (a.z <= 0 || b.z <= 0) return std::numeric_limits<float>::max();
    const engine::Vec2 from(a), along = engine::Vec2(b) - from;
    const float lengthSquared = glm::dot(along, along);
    // The nearest point as a fraction along the arm, held to its ends: for an arm from (100, 100)
    // to (300, 100) and a press at (350, 100), 50000 / 40000 = 1.25 becomes 1 and the distance is
    // 50. An arm seen end-on has no length and is measured from its one point.
    const float u =
        lengthSquared > 0 ? std::clamp(glm::dot(screen - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(screen, from + u * along);
}

TRACKSIDE_COMPONENT(BarrierTaps) {
    t.field("Arms", &BarrierTaps::Arms);
    t.field("TapRadius", &BarrierTaps::TapRadius);
    t.rule([](const BarrierTaps& taps, engine::RuleReport& r) {
        if (taps.Arms.empty()) r.fail("Arms", "must name the barriers' arms");
        for (std::size_t i = 0; i < taps.Arms.size(); ++i)
            if (!taps.Arms[i] || !taps.Arms[i]->gameObject().getComponentInParent<Movement>())
                r.fail("Arms",
                       "entry " + std::to_string(i) + " must be the arm of a barrier (a Movement above it)");
        if (taps.TapRadius <= 0) r.fail("TapRadius", "must be above 0");
    });
}

}  // namespace game
