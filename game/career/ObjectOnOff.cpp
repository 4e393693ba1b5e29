/*
 * On enable, up to two independent waits start: one activates the On list, the other deactivates
 * the Off list, each behind its own flag. On disable, the same flags decide which lists are put
 * into the opposite state.
 */
#include "game/career/ObjectOnOff.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->setActive(active);
}

}  // namespace

void ObjectOnOff::onEnable() {
    if (JustOn) startCoroutine(switchLater(OnDelay, On, true));
    if (JustOff) startCoroutine(switchLater(OffDelay, Off, false));
}

// Sets fixed states, not remembered ones: with JustOff, an object in Off that was inactive
// beforehand ends up active, even if the delay had not run out.
void ObjectOnOff::onDisable() {
    if (JustOn) setAll(On, false);
    if (JustOff) setAll(Off, true);
}

// The coroutine keeps objects as a reference across the wait, so callers must pass a vector that
// outlives it, as the members On and Off do; a temporary would dangle.
engine::Coroutine ObjectOnOff::switchLater(float delay,
                                           const std::vector<engine::Ref<engine::GameObject>>& objects,
                                           bool active) {
    co_await engine::seconds(delay);
    setAll(objects, active);
}

TRACKSIDE_COMPONENT(ObjectOnOff) {
    t.field("On", &ObjectOnOff::On);
    t.field("Off", &ObjectOnOff::Off);
    t.field("OnDelay", &ObjectOnOff::OnDelay);
    t.field("OffDelay", &ObjectOnOff::OffDelay);
    t.field("JustOn", &ObjectOnOff::JustOn);
    t.field("JustOff", &ObjectOnOff::JustOff);
    t.rule([](const ObjectOnOff& o, engine::RuleReport& r) {
        if (o.OnDelay < 0) r.fail("OnDelay", "must not be negative");
        if (o.OffDelay < 0) r.fail("OffDelay", "must not be negative");
    });
}

}  // namespace game
