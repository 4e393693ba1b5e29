#pragma once
// A turn switch: links its entry piece to the left or the right branch.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Track;

class TurnTrigger : public engine::Component {
public:
    engine::Ref<Track> EntryTrack;
    engine::Ref<Track> LeftTrack;
    engine::Ref<Track> RightTrack;
    bool DefaultLeft = false;

    void start() override;

    void EnableLeft();
    void EnableRight();

private:
    void link(Track* chosen, Track* other);
};

}  // namespace game
