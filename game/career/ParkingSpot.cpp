/*
 * On start, hides the children of ShapesParent and then shows the one whose place in the list
 * matches GameManager's SelTrain. Without a GameManager it takes train 1.
 */
#include "game/career/ParkingSpot.h"

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/GameManager.h"

namespace game {

void ParkingSpot::start() {
    std::vector<engine::GameObject*> shapes;
    if (!ShapesParent) return;
    for (const auto& child : ShapesParent->children()) shapes.push_back(child.get());
    for (auto* shape : shapes) shape->setActive(false);
    const int train = GameManager::instance ? GameManager::instance->SelTrain : 1;
    // Train numbers count from 1 and the list from 0: with 5 shapes, train 5 shows shapes[4],
    // while 0 or 6 leaves them all hidden and logs the error.
    if (train >= 1 && train <= int(shapes.size())) {
        shapes[std::size_t(train - 1)]->setActive(true);
    } else {
        log().error(gameObject().path() + ": no parking shape for train " + std::to_string(train) + " (" +
                    std::to_string(shapes.size()) + " shapes); the bay stays unmarked");
    }
}

TRACKSIDE_COMPONENT(ParkingSpot) {
    t.field("ShapesParent", &ParkingSpot::ShapesParent);
    t.rule([](const ParkingSpot& p, engine::RuleReport& r) {
        if (!p.ShapesParent) r.fail("ShapesParent", "must name the object holding the train shapes");
    });
}

}  // namespace game
