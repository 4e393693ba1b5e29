#pragma once
// The level's track registry: the numbered pieces and the extra pieces the player's train drives on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace game {

class Track;

class TrackManager : public engine::Component {
public:
    static inline engine::InstanceSlot<TrackManager> instance;

    std::vector<engine::Ref<Track>> GameTracks;
    std::vector<engine::Ref<Track>> ExtraPlayerTracks;

    void awake() override;
    // Cleared when the object goes, also when a world ends without running its hooks.

    // Reverse turns the drive of every listed piece backward, else forward.
    void ChangeDirection(bool isReverse);

    // Called by a piece when it wakes; its TrackIndex says where it goes.
    void registerTrack(Track& track);

    // The layer of pieces that may join ExtraPlayerTracks.
    static constexpr int extraTrackLayer = 10;
};

}  // namespace game
