#pragma once
// A set of vehicle entry points of a traffic level: the straight road's, or all of them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SpawnPoint;

class SpawnManager : public engine::Component {
public:
    std::vector<engine::Ref<SpawnPoint>> Points;
};

}  // namespace game
