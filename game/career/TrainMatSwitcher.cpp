/*
 * Chooses the material of a train's renderers on enabling, and on request puts the train back at a
 * given pose. The passenger type is read only in onEnable(), so it must be set before this object
 * is enabled; a later change shows at the next enabling. ResetPosTo() finds its target by name and
 * hands it to ResetPos().
 */
#include "game/career/TrainMatSwitcher.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/GameManager.h"

namespace game {

void TrainMatSwitcher::onEnable() {
    if (DontSwitch) return;
    // Without a GameManager this is false and the train gets TrainSimpleMat.
    const bool wash =
        GameManager::instance && GameManager::instance->CurrentPassengers == PassengerType::TrainWash;
    for (const auto& renderer : TrainObject)
        if (renderer) renderer->material = wash ? TrainRustMat : TrainSimpleMat;
}

void TrainMatSwitcher::ResetPos(const engine::GameObject& resetPos) {
    // Stops at the shorter list and restores positions only, not rotations. The renderers go
    // first; those below this object in the hierarchy are then carried along by its own move.
    for (std::size_t i = 0; i < TrainObject.size() && i < AllOrigTran.size(); ++i)
        if (TrainObject[i] && AllOrigTran[i])
            TrainObject[i]->transform().setPosition(AllOrigTran[i]->transform.position());
    transform().setPosition(resetPos.transform.position());
    transform().setRotation(resetPos.transform.rotation());
}

void TrainMatSwitcher::ResetPosTo(std::string name) {
    if (const engine::GameObject* target = world().find(name))
        ResetPos(*target);
    else
        log().error(gameObject().path() + ": ResetPos found no object named \"" + name +
                    "\"; the train stays put");
}

TRACKSIDE_COMPONENT(TrainMatSwitcher) {
    t.field("TrainSimpleMat", &TrainMatSwitcher::TrainSimpleMat);
    t.field("TrainRustMat", &TrainMatSwitcher::TrainRustMat);
    t.field("TrainObject", &TrainMatSwitcher::TrainObject);
    t.field("AllOrigTran", &TrainMatSwitcher::AllOrigTran);
    t.field("DontSwitch", &TrainMatSwitcher::DontSwitch);
    t.op("ResetPos", &TrainMatSwitcher::ResetPosTo);
    t.rule([](const TrainMatSwitcher& s, engine::RuleReport& r) {
        // An empty list is accepted: ResetPos() then moves only the object itself. Four renderers
        // with three places fail.
        if (!s.AllOrigTran.empty() && s.AllOrigTran.size() != s.TrainObject.size())
            r.fail("AllOrigTran", "must hold one place per renderer of TrainObject (" +
                                      std::to_string(s.TrainObject.size()) + " renderers, " +
                                      std::to_string(s.AllOrigTran.size()) + " places)");
        // When both names are empty, only TrainSimpleMat is reported.
        if (!s.DontSwitch && (s.TrainSimpleMat.empty() || s.TrainRustMat.empty()))
            r.fail(s.TrainSimpleMat.empty() ? "TrainSimpleMat" : "TrainRustMat", "must name a material");
    });
}

}  // namespace game
