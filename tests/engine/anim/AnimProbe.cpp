/*
 * Registers the probe's methods under the names that events use to call them.
 */
#include "AnimProbe.h"

#include "engine/core/ComponentType.h"

namespace animtest {

TRACKSIDE_COMPONENT(AnimProbe) {
    t.op("Ding", &AnimProbe::Ding);
    t.op("Dong", &AnimProbe::Dong);
    t.op("SetLevel", &AnimProbe::SetLevel);
    t.op("Say", &AnimProbe::Say);
}

}  // namespace animtest
