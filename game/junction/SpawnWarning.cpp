/*
 * Shows a marker when a collider whose own object carries an AIEngine enters, then has the level
 * manager switch it off after ShowFor seconds.
 */
#include "game/junction/SpawnWarning.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/junction/TrainMainManager.h"
#include "game/rail/AIEngine.h"

namespace game {

void SpawnWarning::onTriggerEnter(engine::Collider& other) {
    // A train arrives here only by being placed: its locomotive is the first thing in.
    if (!Marker || !other.gameObject().getComponent<AIEngine>()) return;
    Marker->setActive(true);
    // The timer is the manager's, not this component's, and false is the state the marker is put
    // in when it runs out. Without a manager nothing here hides the marker.
    if (TrainMainManager::instance) TrainMainManager::instance->Delay(*Marker, ShowFor, false);
}

TRACKSIDE_COMPONENT(SpawnWarning) {
    t.field("Marker", &SpawnWarning::Marker);
    t.field("ShowFor", &SpawnWarning::ShowFor);
    t.rule([](const SpawnWarning& w, engine::RuleReport& r) {
        if (!w.Marker) r.fail("Marker", "must name the marker shown at the edge of the view");
        if (w.ShowFor <= 0) r.fail("ShowFor", "must be above 0");
    });
}

}  // namespace game
