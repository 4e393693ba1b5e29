/*
 * Works at two moments. When the train is switched on, one random index picks the body for the
 * locomotive and for its wagons, and the parts that are then active are moved onto their markers.
 * From then on each update copies the state of the level's boost button into the Accel of the
 * controller behind TrainEngine.
 */
#include "game/junction/TrainRandomSelect.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/junction/TrainMainManager.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"

namespace game {

void TrainRandomSelect::onEnable() {
    // Lane trains are used again, so the body chosen last time may still be on; without this a
    // train could show two liveries at once.
    for (const auto* bodies : {&Engines, &Bogi1, &Bogi2, &Bogi3})
        for (const auto& body : *bodies) engine::setActive(body, false);
    // One draw serves all four lists, which keeps wagons and locomotive in the same livery. The
    // index is checked against each list before use: with r = 2 and an empty Bogi3, the third
    // wagon simply gets no body.
    const int r = world().random().range(0, int(Engines.size()));
    if (r < int(Engines.size())) engine::setActive(Engines[std::size_t(r)], true);
    for (const auto* bodies : {&Bogi1, &Bogi2, &Bogi3})
        if (r < int(bodies->size())) engine::setActive((*bodies)[std::size_t(r)], true);
    // Comes after the livery is chosen, because a part under a body that is switched off is not
    // active in the hierarchy and is left where it is. The loop ends with the shorter of the two
    // lists.
    for (std::size_t i = 0; i < TrainParts.size() && i < tranPos.size(); ++i) {
        engine::GameObject* part = TrainParts[i].get();
        const engine::GameObject* marker = tranPos[i].get();
        if (!part || !marker || !part->activeInHierarchy()) continue;
        part->transform.setPosition(marker->transform.position());
        part->transform.setRotation(marker->transform.rotation());
    }
}

void TrainRandomSelect::update() {
    AITrainController* train = TrainEngine ? TrainEngine->aiTraincontroller.get() : nullptr;
    if (!train) return;
    const TrainMainManager* m = TrainMainManager::instance;
    // Written afresh every frame, so letting the button go brings the drive from 2.5 back to 1 at
    // the next update. Without a level manager the plain drive is used.
    train->Accel = m && m->Booste ? boostDrive : plainDrive;
}

TRACKSIDE_COMPONENT(TrainRandomSelect) {
    t.field("Engines", &TrainRandomSelect::Engines);
    t.field("Bogi1", &TrainRandomSelect::Bogi1);
    t.field("Bogi2", &TrainRandomSelect::Bogi2);
    t.field("Bogi3", &TrainRandomSelect::Bogi3);
    t.field("TrainEngine", &TrainRandomSelect::TrainEngine);
    t.field("BogiesOn", &TrainRandomSelect::BogiesOn);
    t.field("TrainParts", &TrainRandomSelect::TrainParts);
    t.field("tranPos", &TrainRandomSelect::tranPos);
    t.field("Bogies", &TrainRandomSelect::Bogies);
    t.field("Train", &TrainRandomSelect::Train);
    t.rule([](const TrainRandomSelect& s, engine::RuleReport& r) {
        if (s.TrainParts.size() != s.tranPos.size())
            r.fail("tranPos", "must hold one marker per part (" + std::to_string(s.TrainParts.size()) +
                                  " parts, " + std::to_string(s.tranPos.size()) + " markers)");
        for (const auto* bodies : {&s.Bogi1, &s.Bogi2, &s.Bogi3})
            if (!bodies->empty() && bodies->size() != s.Engines.size())
                r.fail("Engines", "each wagon's liveries must match the locomotive's, one for one");
        if (!s.TrainEngine) r.fail("TrainEngine", "must name the train's locomotive");
    });
}

}  // namespace game
