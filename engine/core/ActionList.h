#pragma once
// Performing a list of click actions from scene data on behalf of a UI component.

#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Component;

// Performs each action in order; one that cannot be performed is logged as an error naming the
// owner, and the rest still run.
void performActions(const std::vector<ClickAction>& actions, const Component& owner);

}  // namespace engine
