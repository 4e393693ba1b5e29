/*
 * Keeps one DrawList per world, made on first use, and takes version numbers from a single atomic
 * counter that starts at 1, so no two marks on any list share a number.
 */
#include "engine/render/DrawList.h"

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
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void DrawList::changed(const Component& component) {
    if (World* world = component.gameObject().world()) install(*world).markChanged();
}

}  // namespace engine
