#include "game/junction/TestTractSet.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"

namespace game {

void TestTractSet::awake() {
    if (Train) Control = Train->getComponent<AITrainController>();
}

void TestTractSet::onEnable() {
    if (Control) Control->StartTrain();
    if (Train && SpawnPoint) {
        Train->transform.setPosition(SpawnPoint->transform.position());
        Train->transform.setRotation(SpawnPoint->transform.rotation());
    }
    // A colour exit untags the locomotive it counts, so that run is not counted twice; placed
    // again, the train is a computer train to every signal, lock and exit once more.
    for (const auto& cart : AllCart)
        if (cart) cart->gameObject().tag = computerTrainTag;
    if (!FirstTrack) return;
    for (const auto& cart : AllCart)
        if (cart) cart->putOn(*FirstTrack);
}

void TestTractSet::onDisable() {
    for (const auto& cart : AllCart)
        if (cart) cart->Stabilize();
    if (Control) Control->StopTrain();
}

TRACKSIDE_COMPONENT(TestTractSet) {
    t.field("Train", &TestTractSet::Train);
    t.field("SpawnPoint", &TestTractSet::SpawnPoint);
    t.field("FirstTrack", &TestTractSet::FirstTrack);
    t.field("AllCart", &TestTractSet::AllCart);
    t.field("Control", &TestTractSet::Control);
    t.rule([](const TestTractSet& s, engine::RuleReport& r) {
        if (!s.Train) r.fail("Train", "must name the object moved to the spawn point");
        if (s.AllCart.empty()) r.fail("AllCart", "must list the carts put on the first track");
    });
}

}  // namespace game
