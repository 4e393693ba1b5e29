/*
 * Keeps the lists of rail pieces and turns their drive all at once. registerTrack files a piece by
 * its TrackIndex, and ChangeDirection walks both lists, so a piece registered afterwards keeps its
 * own direction until the next call.
 */
#include "game/rail/TrackManager.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rail/Track.h"

namespace game {

void TrackManager::awake() {
    instance = this;
}

void TrackManager::ChangeDirection(bool isReverse) {
    const DriveDirection way = isReverse ? DriveDirection::Backward : DriveDirection::Forward;
    for (auto* list : {&GameTracks, &ExtraPlayerTracks})
        for (auto& track : *list)
            if (track) track->acceleration.direction = way;
}

void TrackManager::registerTrack(Track& track) {
    // An index of -2 marks an extra piece, listed only if its layer matches, and only once however
    // often it registers.
    if (track.TrackIndex == -2) {
        if (track.gameObject().layer != extraTrackLayer) return;
        if (std::find(ExtraPlayerTracks.begin(), ExtraPlayerTracks.end(), &track) == ExtraPlayerTracks.end())
            ExtraPlayerTracks.push_back(&track);
        return;
    }
    // Indices count from 1, so 1 fills entry 0. Zero and the other negatives are dropped without a
    // log line.
    const int slot = track.TrackIndex - 1;
    if (slot < 0) return;
    if (slot >= int(GameTracks.size())) {
        log().error(track.gameObject().path() + ": TrackIndex " + std::to_string(track.TrackIndex) +
                    " has no GameTracks entry (the list holds " + std::to_string(GameTracks.size()) +
                    "); not registered");
        return;
    }
    GameTracks[slot] = &track;
}

TRACKSIDE_COMPONENT(TrackManager) {
    t.field("GameTracks", &TrackManager::GameTracks);
    t.field("ExtraPlayerTracks", &TrackManager::ExtraPlayerTracks);
    t.op("ChangeDirection", &TrackManager::ChangeDirection);
}

}  // namespace game
