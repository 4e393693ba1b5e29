/*
 * Carries a point over the joints between pieces, so that one move can cross several.
 */
#include "game/rail/RailPoint.h"

#include "game/rail/Track.h"

namespace game {

float RailPoint::advance(float delta) {
    if (!track) return delta;
    distance += delta;
    // Walked piece by piece; the hop limit only guards against a loop of tiny pieces.
    for (int hops = 0; hops < 1000; ++hops) {
        const float length = track->curveLength();
        if (distance > length) {
            Track* next = track->NextTrack.get();
            // A neighbour of length 0, which is what unsound geometry reports, counts as the end
            // of the rails.
            if (!next || next->curveLength() <= 0) {
                const float left = distance - length;
                distance = length;
                return left;
            }
            // From 8 on a piece of length 10, a delta of 5 gives 13, then 3 on the next.
            distance -= length;
            track = next;
        } else if (distance < 0) {
            Track* prev = track->PrevTrack.get();
            if (!prev || prev->curveLength() <= 0) {
                // Negative, so the rest keeps delta's sign.
                const float left = distance;
                distance = 0;
                return left;
            }
            distance += prev->curveLength();
            track = prev;
        } else {
            return 0;
        }
    }
    return 0;
}

}  // namespace game
