/*
 * Sets up a world's draw lists on demand and keeps the rail list, whose changes are stamped with
 * fresh version numbers.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

DrawList& DrawList::install(World& world) {
    if (DrawList* existing = world.service<DrawList>()) return *existing;
    return world.own(std::make_unique<DrawList>());
}

std::uint64_t DrawList::nextVersion() {
    // One counter serves every world, atomic so that concurrent callers still get different
    // numbers.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

DrawList* DrawList::of(const Component& component) {
    World* world = component.gameObject().world();
    return world ? &install(*world) : nullptr;
}

void DrawList::addRail(const Component& piece, const RailCurve& curve) {
    // A piece already listed keeps its curve, id and place, and the version stays put.
    if (std::any_of(rails_.begin(), rails_.end(), [&](const Rail& r) { return r.piece == &piece; })) return;
    rails_.push_back({&piece, &curve, nextVersion()});
    railsVersion_ = nextVersion();
}

void DrawList::removeRail(const Component& piece) {
    // Removing a piece that is not listed leaves the version alone, so nothing is rebuilt for it.
    if (std::erase_if(rails_, [&](const Rail& r) { return r.piece == &piece; }))
        railsVersion_ = nextVersion();
}

}  // namespace engine
