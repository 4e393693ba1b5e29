#pragma once
// The junction bot's picture of a level's railway, read once when the level is met: its rail
// pieces as polylines with what follows each (a switch's two branches where the player chooses),
// its switches, signals with the points where their stop zones hold a train, and its exits, each
// placed at a piece and a distance along it.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/rail/ColorMatch.h"

namespace engine {
class GameObject;
}

namespace game {

class Signal_Train;
class Track;
class TurnTrigger_AITrain;

struct RailPlace {
    int piece = -1;
    float distance = 0;
};

class JunctionMap {
public:
    struct Piece {
        Track* track = nullptr;
        float length = 0;
        // Points every `step` along the piece, flattened to the ground (x, z).
        std::vector<engine::Vec2> points;
        // The piece that follows, or -1; for a switch's entry, the switch.
        int next = -1;
        int switchIndex = -1;
    };
    struct Switch {
        engine::Ref<TurnTrigger_AITrain> control;
        int entry = -1, left = -1, right = -1;
    };
    struct Signal {
        engine::Ref<Signal_Train> control;
        // The near edge of its stop zone, where a held train's front stands.
        RailPlace stop;
        // How far along the rails the nearest spawn point feeding it lies: the room a train held
        // here has behind it before the next train placed there could run into it.
        float room = 0;
    };
    struct Exit {
        RailPlace at;
        // A colour exit takes only its colour; a counting exit takes any train.
        std::optional<ColorMatch> colour;
    };

    static constexpr float step = 0.5f;

    // Reads the railway under the level's layout.
    void read(const engine::GameObject& layout);
    void clear();

    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Switch>& switches() const { return switches_; }
    const std::vector<Signal>& signals() const { return signals_; }
    const std::vector<Exit>& exits() const { return exits_; }

    // The index of a piece of this map, or -1.
    int indexOf(const Track* track) const;
    // The ground point at a distance along a piece (clamped to it).
    engine::Vec2 pointAt(int piece, float distance) const;
    // The place on the railway nearest to a world point.
    RailPlace nearest(const engine::Vec3& point) const;
    // The pieces that may follow a piece: its next, or a switch's two branches (left first).
    int successors(int piece, int out[2]) const;

private:
    // The distance along the rails from one place to another ahead of it, or a very long way.
    float along(const RailPlace& from, const RailPlace& to) const;

    std::vector<Piece> pieces_;
    std::vector<Switch> switches_;
    std::vector<Signal> signals_;
    std::vector<Exit> exits_;
};

}  // namespace game
