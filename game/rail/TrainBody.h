#pragma once
// Marks a body of the player's train, by which what stands on or beside the line knows that the
// train, and not anything else, has hit it. The player train's collision handler carries it.

#include "engine/core/Component.h"

namespace game {

class TrainBody : public engine::Component {};

}  // namespace game
