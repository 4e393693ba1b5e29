/*
 * Registers the list of entry points and checks it: there must be at least one and each must be
 * set, with a failing entry named by its index from 0.
 */
#include "game/traffic/SpawnManager.h"

#include "engine/core/ComponentType.h"
#include "game/traffic/SpawnPoint.h"

namespace game {

TRACKSIDE_COMPONENT(SpawnManager) {
    t.field("Points", &SpawnManager::Points);
    t.rule([](const SpawnManager& m, engine::RuleReport& r) {
        if (m.Points.empty()) r.fail("Points", "must hold at least one entry point");
        for (std::size_t i = 0; i < m.Points.size(); ++i)
            if (!m.Points[i]) r.fail("Points", "entry " + std::to_string(i) + " names no entry point");
    });
}

}  // namespace game
