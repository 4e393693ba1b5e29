#pragma once
// A float property of a material that shows as colour: at 1 the colour is moved `strength` of the
// way to `towards`, at 0 it is left alone (values are clamped to 0..1). Which properties mean
// what is content (content/tints.json: rust browns, dirt darkens), not engine code.

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct TintRule {
    std::string property;
    Color towards{0, 0, 0, 1};
    float strength = 1;
};

}  // namespace engine
