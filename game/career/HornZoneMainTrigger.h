#pragma once
// Marks a horn zone's scoring volume (the object named "HornZoneMain"); it has no behaviour.

#include "engine/core/Component.h"

namespace game {

class HornZoneMainTrigger : public engine::Component {};

}  // namespace game
