#pragma once
// A component that counts the operations path events call on it.

#include "engine/core/Component.h"

namespace pathtest {

class PathProbe : public engine::Component {
public:
    int arrivals = 0;
    void Arrived() { ++arrivals; }
};

}  // namespace pathtest
