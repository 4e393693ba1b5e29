#pragma once
// A volume under a horn zone: when the locomotive's collider reaches it, the zone's gates close.

#include "engine/core/Component.h"

namespace game {

class HornZoneEnebler : public engine::Component {
public:
    // The collider object of the player's locomotive.
    static constexpr const char* engineColliderName = "EngineCollider";

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
