#pragma once
// A point on the rails (a piece and a distance from its start) that can walk along the chain.

namespace game {

class Track;

struct RailPoint {
    Track* track = nullptr;
    float distance = 0;

    // Moves by delta (negative walks back through PrevTrack). Returns the part of delta that
    // could not be travelled because the chain ended there (an end stop); 0 when it all went.
    float advance(float delta);
};

}  // namespace game
