#include "game/junction/JunctionMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/junction/AiTrainStop.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/SpawnPoint_Train.h"
#include "game/junction/TrainMatchCount.h"
#include "game/junction/TrainObjectiveCount.h"
#include "game/junction/TrainSpawner.h"
#include "game/junction/TurnTrigger_AITrain.h"
#include "game/rail/Track.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 ground(const Vec3& p) {
    return {p.x, p.z};
}

// Half the depth of a volume laid across the rails (its box's local z).
float halfDepthOf(const engine::GameObject& volume) {
    const auto* box = volume.getComponent<engine::BoxCollider>();
    return box ? box->size.z * 0.5f * volume.transform.localScale.z : 0.0f;
}

}  // namespace

void JunctionMap::clear() {
    pieces_.clear();
    switches_.clear();
    signals_.clear();
    exits_.clear();
}

void JunctionMap::read(const engine::GameObject& layout) {
    clear();
    for (Track* track : layout.getComponentsInChildren<Track>(true)) {
        Piece piece;
        piece.track = track;
        piece.length = track->curveLength();
        const int samples = std::max(1, int(std::ceil(piece.length / step)));
        for (int i = 0; i <= samples; ++i)
            piece.points.push_back(ground(track->pointAt(piece.length * float(i) / float(samples))));
        pieces_.push_back(std::move(piece));
    }
    for (Piece& piece : pieces_) piece.next = indexOf(piece.track->NextTrack.get());
    for (TurnTrigger_AITrain* control : layout.getComponentsInChildren<TurnTrigger_AITrain>(true)) {
        Switch s;
        s.control = control;
        s.entry = indexOf(control->EntryTrack.get());
        s.left = indexOf(control->LeftTrack.get());
        s.right = indexOf(control->RightTrack.get());
        if (s.entry < 0 || s.left < 0 || s.right < 0) continue;
        pieces_[std::size_t(s.entry)].switchIndex = int(switches_.size());
        switches_.push_back(s);
    }
    for (AiTrainStop* zone : layout.getComponentsInChildren<AiTrainStop>(true)) {
        if (!zone->Train_Signal) continue;
        Signal s;
        s.control = zone->Train_Signal;
        // The near edge of the zone, where a held train's front stands.
        s.stop = nearest(zone->transform().position());
        s.stop.distance -= halfDepthOf(zone->gameObject());
        signals_.push_back(s);
    }
    // Later trains come at a spawner's second point.
    std::vector<RailPlace> spawns;
    for (const TrainSpawner* spawner : layout.getComponentsInChildren<TrainSpawner>(true)) {
        const engine::GameObject* point =
            spawner->SpawnPoint2 ? &spawner->SpawnPoint2->gameObject() : spawner->gameObject().child(1);
        if (point) spawns.push_back(nearest(point->transform.position()));
    }
    for (Signal& signal : signals_) {
        signal.room = std::numeric_limits<float>::max();
        for (const RailPlace& spawn : spawns) signal.room = std::min(signal.room, along(spawn, signal.stop));
    }
    for (TrainObjectiveCount* exit : layout.getComponentsInChildren<TrainObjectiveCount>(true)) {
        if (exit->On_Off != TrainObjectiveCount::TrainSpawnOnOff::OffSpawn) continue;
        exits_.push_back({nearest(exit->transform().position()), std::nullopt});
    }
    for (TrainMatchCount* exit : layout.getComponentsInChildren<TrainMatchCount>(true))
        exits_.push_back({nearest(exit->transform().position()), exit->ColorPass});
}

int JunctionMap::indexOf(const Track* track) const {
    if (!track) return -1;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].track == track) return int(i);
    return -1;
}

Vec2 JunctionMap::pointAt(int piece, float distance) const {
    const Piece& p = pieces_[std::size_t(piece)];
    if (p.points.size() < 2) return p.points.front();
    const float last = float(p.points.size() - 1);
    const float at = p.length > 0 ? std::clamp(distance / p.length, 0.0f, 1.0f) * last : 0;
    const std::size_t i = std::min(std::size_t(at), p.points.size() - 2);
    return p.points[i] + (p.points[i + 1] - p.points[i]) * (at - float(i));
}

RailPlace JunctionMap::nearest(const Vec3& point) const {
    const Vec2 target = ground(point);
    RailPlace best;
    float bestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        const float spacing = p.points.size() > 1 ? p.length / float(p.points.size() - 1) : 0;
        for (std::size_t k = 0; k < p.points.size(); ++k) {
            const float gap = glm::length(p.points[k] - target);
            if (gap < bestGap) bestGap = gap, best = {int(i), spacing * float(k)};
        }
    }
    return best;
}

float JunctionMap::along(const RailPlace& from, const RailPlace& to) const {
    constexpr float farAway = std::numeric_limits<float>::max();
    if (from.piece == to.piece && to.distance >= from.distance) return to.distance - from.distance;
    // Each piece once, nearest first: the railways are small.
    std::vector<float> reach(pieces_.size(), farAway);
    std::vector<int> open{from.piece};
    reach[std::size_t(from.piece)] = -from.distance;
    while (!open.empty()) {
        const int piece = open.back();
        open.pop_back();
        const float end = reach[std::size_t(piece)] + pieces_[std::size_t(piece)].length;
        int next[2];
        const int count = successors(piece, next);
        for (int i = 0; i < count; ++i) {
            if (end >= reach[std::size_t(next[i])]) continue;
            reach[std::size_t(next[i])] = end;
            open.push_back(next[i]);
        }
    }
    const float start = reach[std::size_t(to.piece)];
    return start == farAway ? farAway : start + to.distance;
}

int JunctionMap::successors(int piece, int out[2]) const {
    const Piece& p = pieces_[std::size_t(piece)];
    if (p.switchIndex >= 0) {
        const Switch& s = switches_[std::size_t(p.switchIndex)];
        out[0] = s.left;
        out[1] = s.right;
        return 2;
    }
    out[0] = p.next;
    return p.next >= 0 ? 1 : 0;
}

}  // namespace game
