/*
 * Registers Arrived by name, so that path events can call it.
 */
#include "PathProbe.h"

#include "engine/core/ComponentType.h"

namespace pathtest {

TRACKSIDE_COMPONENT(PathProbe) {
    t.op("Arrived", &PathProbe::Arrived);
}

}  // namespace pathtest
