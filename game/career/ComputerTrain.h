#pragma once
// What a cart needs of the computer train it belongs to. The computer trains' controller implements
// it, so the carts do not depend on the module that drives those trains.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TrackCart;

class ComputerTrain : public engine::Component {
public:
    // The train's carts, leading cart first.
    virtual const std::vector<engine::Ref<TrackCart>>& carts() const = 0;
    // The drive its carts get, along the leading cart's piece.
    virtual float drive() const = 0;
    // Its carts ride the tracks only while this holds.
    virtual bool running() const = 0;
};

}  // namespace game
