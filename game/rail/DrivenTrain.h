#pragma once
// The train the player drives, as its carts see it. The drive controls implement it, so the carts
// do not depend on the mode whose player drives them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TrackCart;

class DrivenTrain : public engine::Component {
public:
    // The train's carts, leading cart first.
    virtual const std::vector<engine::Ref<TrackCart>>& carts() const = 0;
    // The drive its carts get, along the leading cart's piece.
    virtual float drive() const = 0;
};

}  // namespace game
