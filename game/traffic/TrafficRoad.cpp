/*
 * Overlays a level's own road onto the traffic controller. applyTo() assigns the pieces that are
 * set and leaves the controller's value wherever one is empty. The registration at the end exposes
 * the same fields by name, and its rule reports the gaps that applyTo() would pass over in
 * silence.
 */
#include "game/traffic/TrafficRoad.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/path/WaypointPath.h"
#include "game/traffic/SpawnManager.h"
#include "game/traffic/SpawnPoint.h"
#include "game/traffic/TrafficManager.h"

namespace game {

namespace {
// An empty reference means "keep the controller's piece", so a road can replace a piece but never
// clear one.
template <class T>
void take(engine::Ref<T>& mine, const engine::Ref<T>& road) {
    if (road) mine = road;
}
}  // namespace

void TrafficRoad::applyTo(TrafficManager& level) const {
    // Only the manager's list of points is handed over. The test is on the reference, so a manager
    // with an empty list still replaces the level's list.
    if (StraightPoints) level.Straight_Points = StraightPoints->Points;
    if (AllPoints) level.AllPoints = AllPoints->Points;
    take(level.P1r, P1r);
    take(level.P1l, P1l);
    take(level.P2r, P2r);
    take(level.P2l, P2l);
    take(level.T1_IndicatorLeft, T1_IndicatorLeft);
    take(level.T1_IndicatorRight, T1_IndicatorRight);
    take(level.T2_IndicatorLeft, T2_IndicatorLeft);
    take(level.T2_IndicatorRight, T2_IndicatorRight);
    take(level.FirstIndicator, FirstIndicator);
    take(level.SecondIndicator, SecondIndicator);
    // The list is replaced whole, not merged: one checkpoint here displaces three in the
    // controller.
    if (!TutorialCheckPoints.empty()) level.TutorialCheckPoints = TutorialCheckPoints;
}

TRACKSIDE_COMPONENT(TrafficRoad) {
    t.field("StraightPoints", &TrafficRoad::StraightPoints);
    t.field("AllPoints", &TrafficRoad::AllPoints);
    t.field("P1r", &TrafficRoad::P1r);
    t.field("P1l", &TrafficRoad::P1l);
    t.field("P2r", &TrafficRoad::P2r);
    t.field("P2l", &TrafficRoad::P2l);
    t.field("T1_IndicatorLeft", &TrafficRoad::T1_IndicatorLeft);
    t.field("T1_IndicatorRight", &TrafficRoad::T1_IndicatorRight);
    t.field("T2_IndicatorLeft", &TrafficRoad::T2_IndicatorLeft);
    t.field("T2_IndicatorRight", &TrafficRoad::T2_IndicatorRight);
    t.field("FirstIndicator", &TrafficRoad::FirstIndicator);
    t.field("SecondIndicator", &TrafficRoad::SecondIndicator);
    t.field("TutorialCheckPoints", &TrafficRoad::TutorialCheckPoints);
    t.rule([](const TrafficRoad& road, engine::RuleReport& r) {
        if (!road.StraightPoints) r.fail("StraightPoints", "must name the straight road's entry points");
        if (!road.AllPoints) r.fail("AllPoints", "must name the entry points of every road");
        if (!road.P1r || !road.P1l) r.fail("P1r", "the first train needs a path each way (P1r and P1l)");
        // Fails when exactly one of the two is set. With both empty the rule passes and applyTo()
        // leaves the controller's second pair as it was.
        if (bool(road.P2r) != bool(road.P2l))
            r.fail("P2r", "the second train needs a path each way (P2r and P2l), or neither");
        // applyTo() assigns the list without looking inside it, so an empty entry has to be caught
        // here.
        for (std::size_t i = 0; i < road.TutorialCheckPoints.size(); ++i)
            if (!road.TutorialCheckPoints[i])
                r.fail("TutorialCheckPoints", "entry " + std::to_string(i) + " names no checkpoint");
    });
}

}  // namespace game
